#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"

namespace engine {

// A looping sine-wave animation of its object's local pose about the pose it had at its first
// frame since it was enabled: a bobbing coin, a pulsing button, a swaying flag. Disabling it puts
// the object back at rest.
class Animator : public Behaviour<Animator> {
 public:
  float period = 1.0f;              // seconds per loop
  float phase = 0.0f;               // share of the loop already done when enabled
  glm::vec3 positionOffset{0.0f};   // peak offset, in the parent's units
  glm::vec3 rotationDegrees{0.0f};  // peak turn about the local x, y and z axes
  glm::vec3 scaleOffset{0.0f};      // peak change of the local scale
  // Keeps animating while the game is paused with a time scale of 0 (menus).
  bool unscaledTime = false;

  // Seconds animated since it was last enabled.
  float elapsed() const { return elapsed_; }

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Apply();

  float elapsed_ = 0;
  bool atRest_ = false;  // the rest pose below is taken
  glm::vec3 restPosition_{0.0f};
  glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 restScale_{1.0f};
};

}  // namespace engine
