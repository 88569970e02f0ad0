#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"

// Checkpoints and the finish of a level, reported by the trigger volumes the player passes.
class PlayerTriggerListener : public engine::Behaviour<PlayerTriggerListener> {
 public:
  struct ScenePoint {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
  };
  ScenePoint LastCheckpoint;

  void OnTriggerEnter(engine::Component& other) override;
  void Resetposition();
};
