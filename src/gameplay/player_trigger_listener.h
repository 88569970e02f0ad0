#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Checkpoints and the finish of a level, reported by the trigger volumes the player passes.
class PlayerTriggerListener : public engine::Behaviour<PlayerTriggerListener> {
 public:
  static void Reflect(engine::TypeBuilder<PlayerTriggerListener>& t);

  struct ScenePoint {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
  };
  ScenePoint LastCheckpoint;

  void OnTriggerEnter(engine::Component& other) override;
  void Resetposition();
};
