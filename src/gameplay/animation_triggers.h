#pragma once

#include "platform/core/engine.h"

// Switches the animator on its own object: on whenever this object is enabled, off on request
// (an animation event or a button).
class AnimationTriggers : public engine::Behaviour<AnimationTriggers> {
 public:
  void OnEnable() override;
  void OffAimation();
};
