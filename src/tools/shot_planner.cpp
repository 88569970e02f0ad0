#include "tools/shot_planner.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "shooting/shooter.h"

namespace {

// The steepest entry that still looks like a basketball shot, and the one we like best.
constexpr float kMinEntry = 32.0f;
constexpr float kIdealEntry = 48.0f;

struct Arc {
  glm::vec3 direction;
  float entryDegrees;
  float flightSeconds;
};

// The high arc from `from` through `to` at `speed`, if there is one.
std::optional<Arc> HighArc(const glm::vec3& from, const glm::vec3& to, float speed, float g) {
  const glm::vec2 flat(to.x - from.x, to.z - from.z);
  const float range = glm::length(flat);
  const float rise = to.y - from.y;
  if (range < 1e-3f) return std::nullopt;
  const float v2 = speed * speed;
  const float disc = v2 * v2 - g * (g * range * range + 2 * rise * v2);
  if (disc < 0) return std::nullopt;
  const float theta = std::atan((v2 + std::sqrt(disc)) / (g * range));
  const float vx = speed * std::cos(theta);
  const float time = range / vx;
  const float vyArrival = speed * std::sin(theta) - g * time;
  const glm::vec2 h = flat / range;
  return Arc{glm::vec3(h.x * std::cos(theta), std::sin(theta), h.y * std::cos(theta)),
             glm::degrees(std::atan2(-vyArrival, vx)), time};
}

}  // namespace

std::optional<ShotPlan> PlanShot(const Shooter& shooter, const engine::Camera& camera,
                                 const glm::vec3& ballPosition, const ShotWorld& world) {
  if (!shooter.shotPoint || !world.rimAt) return std::nullopt;
  const glm::vec3 s = shooter.shotPoint->transform().position();
  const glm::vec3 camPos = camera.transform().position();
  const glm::vec3 forward = camera.transform().forward();
  const glm::vec3 press = camera.WorldToScreenPoint(ballPosition);

  std::optional<ShotPlan> best;
  for (int frames = std::max(2, world.minFrames); frames <= world.maxFrames; ++frames) {
    const float elapsed = static_cast<float>(frames - 1) * world.frameSeconds;
    const float speed = shooter.SpeedFor(elapsed);
    // The rim may move while the swipe and the flight last: aim where it will be.
    glm::vec3 target = world.rimAt(frames * world.frameSeconds);
    std::optional<Arc> arc;
    for (int pass = 0; pass < 3; ++pass) {
      arc = HighArc(s, target, speed, world.gravity);
      if (!arc) break;
      target = world.rimAt(frames * world.frameSeconds + arc->flightSeconds);
    }
    if (!arc || arc->entryDegrees < kMinEntry) continue;

    // The launcher aims at the screen point's world point at targetZ, lifted by offsetY/speed:
    // walk back from the wanted direction to that point.
    const glm::vec3 lifted = s - glm::vec3(0, shooter.offsetY / speed, 0);
    const float along = glm::dot(arc->direction, forward);
    if (along <= 1e-4f) continue;
    const float t = (shooter.targetZ - glm::dot(lifted - camPos, forward)) / along;
    if (t <= 0) continue;
    const glm::vec3 release = camera.WorldToScreenPoint(lifted + arc->direction * t);
    if (release.x < 0 || release.y < 0 || release.x > world.screen.x || release.y > world.screen.y)
      continue;

    ShotPlan plan{glm::vec2(press),  glm::vec2(release), frames, speed,
                  arc->entryDegrees, arc->flightSeconds};
    // A frame early or late gives the same speed: the shot survives uneven frame times.
    plan.steady = shooter.SpeedFor(elapsed + world.frameSeconds) == speed &&
                  shooter.SpeedFor(std::max(0.0f, elapsed - world.frameSeconds)) == speed;
    const auto worse = [](const ShotPlan& a, const ShotPlan& b) {
      if (a.steady != b.steady) return !a.steady;
      return std::abs(a.entryDegrees - kIdealEntry) > std::abs(b.entryDegrees - kIdealEntry);
    };
    if (!best || worse(*best, plan)) best = plan;
  }
  return best;
}
