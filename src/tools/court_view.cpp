/*
 * Tells the bots whether a ball waits for a swipe and gathers the planner's inputs; gravity,
 * screen and frame length are copied, while rimAt stays a function of seconds ahead.
 */
#include "tools/court_view.h"

#include "gameplay/hoop_motion.h"
#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/physics/physics_world.h"
#include "shooting/goal_hoop.h"
#include "shooting/shooter.h"
#include "shooting/shot_ball.h"

namespace {

// The rim of the level being played: its hoop's ring center, moving with the hoop.
std::function<glm::vec3(double)> RimOf(engine::Engine& engine) {
  GoalHoop* hoop = engine.FindFirstActive<GoalHoop>();
  // The empty function means no rim, so test it before calling.
  if (!hoop) return {};
  const glm::vec3 center = hoop->transform().TransformPoint(GoalHoop::RingCenter());
  const HoopMotion* motion = hoop->gameObject().GetComponent<HoopMotion>();
  if (!motion) return [center](double) { return center; };
  // The ref is tested on each call, falling back to the captured center. With now at 10, ahead 0.5
  // asks for time 10.5.
  engine::Ref<const HoopMotion> ref(motion);
  const double now = engine.time().fixedTime;
  return
      [center, ref, now](double ahead) { return ref ? ref->Predict(center, now + ahead) : center; };
}

}  // namespace

bool BallWaiting(const Shooter& shooter) {
  const engine::GameObject* ball = shooter.objBall();
  const ShotBall* marker = ball ? ball->GetComponent<ShotBall>() : nullptr;
  // No ball, or one without a ShotBall, gives false.
  return shooter.state() == Shooter::ShotState::Ready && marker && !marker->isActive();
}

ShotWorld CourtNow(engine::Engine& engine, float frameSeconds) {
  ShotWorld world;
  // Downward pull becomes positive: y of -9.8 gives 9.8.
  if (auto* physics = engine.Service<engine::PhysicsWorld>()) world.gravity = -physics->gravity().y;
  if (auto* screen = engine.Service<engine::Screen>())
    world.screen = {static_cast<float>(screen->width), static_cast<float>(screen->height)};
  world.frameSeconds = frameSeconds;
  world.rimAt = RimOf(engine);
  return world;
}
