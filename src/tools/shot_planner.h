#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>

class Shooter;
namespace engine {
class Camera;
}

// A swipe that should score: press the ball, move, and release after `frames` frames.
struct ShotPlan {
  glm::vec2 press{0.0f};    // screen point of the ball
  glm::vec2 release{0.0f};  // screen point to let go at
  int frames = 0;           // frames from the press to the release
  float speed = 0;          // launch speed the swipe gives
  float entryDegrees = 0;   // how steeply the ball drops into the rim
  float flightSeconds = 0;
  bool steady = false;  // a frame more or less would launch at the same speed
};

struct ShotWorld {
  float gravity = 9.81f;  // downwards
  float frameSeconds = 1.0f / 60.0f;
  glm::vec2 screen{540, 960};
  // The swipe lengths to consider, in frames from the press to the release.
  int minFrames = 2;
  int maxFrames = 40;
  // Where the rim's center will be `secondsAhead` from now (moving hoops).
  std::function<glm::vec3(double secondsAhead)> rimAt;
};

// Finds the swipe whose ballistic flight from the shot point passes through the rim's center
// from above, steeply enough to drop in, with a release point on the screen; one whose speed
// does not hang on a frame's length where there is one. The launcher measures a swipe from its
// first move to its release, one frame less than the press-to-release time. Nothing when the
// level cannot be won from the shot point.
std::optional<ShotPlan> PlanShot(const Shooter& shooter, const engine::Camera& camera,
                                 const glm::vec3& ballPosition, const ShotWorld& world);
