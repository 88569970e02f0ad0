/*
 * Finds the ball, rim and shot point on the screen by projecting their world positions through the
 * shooter's camera. The list has the same three names in the same order every time, and a point
 * that cannot be found keeps an empty position.
 */
#include "scenes/game_points.h"

#include "platform/render/camera.h"
#include "shooting/goal_hoop.h"
#include "shooting/shooter.h"

namespace scenes {

std::vector<engine::ScreenPoint> GamePoints(engine::Engine& engine) {
  std::vector<engine::ScreenPoint> points{{"ball", {}}, {"rim", {}}, {"shotPoint", {}}};
  Shooter* shooter = engine.FindFirstActive<Shooter>();
  const engine::Camera* camera = shooter ? shooter->cameraForShooter.get() : nullptr;
  // Without a shooter or its camera nothing can be projected; past this line shooter is known to
  // be non-null.
  if (!camera) return points;
  auto onScreen = [camera](const glm::vec3& world) -> std::optional<glm::vec2> {
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0) return std::nullopt;  // behind the camera
    return glm::vec2(p);
  };
  if (const engine::GameObject* ball = shooter->objBall())
    points[0].at = onScreen(ball->transform().position());
  if (const GoalHoop* hoop = engine.FindFirstActive<GoalHoop>())
    points[1].at = onScreen(hoop->transform().TransformPoint(GoalHoop::RingCenter()));
  if (shooter->shotPoint) points[2].at = onScreen(shooter->shotPoint->transform().position());
  return points;
}

}  // namespace scenes
