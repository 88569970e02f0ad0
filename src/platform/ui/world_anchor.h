#pragma once

#include <glm/glm.hpp>

#include "platform/core/engine.h"

namespace engine {

class Camera;

// Keeps a UI box over a point of the 3D scene as a camera sees it: a label on a scoreboard
// hanging in the arena. Put it on an object whose parent is the canvas; the box is hidden
// (moved off screen) while the point is behind the camera.
class WorldAnchor : public Behaviour<WorldAnchor> {
 public:
  Ref<GameObject> target;
  Ref<Camera> camera;
  glm::vec3 offset{0.0f};  // in the target's own frame

  void OnFrame() override;
};

}  // namespace engine
