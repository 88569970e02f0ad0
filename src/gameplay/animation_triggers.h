#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Switches the animator on its own object: on whenever this object is enabled, off on request
// (an animation event or a button).
class AnimationTriggers : public engine::Behaviour<AnimationTriggers> {
 public:
  static void Reflect(engine::TypeBuilder<AnimationTriggers>& t);

  void OnEnable() override;
  void OffAimation();
};
