#include "gameplay/animation_triggers.h"

#include "platform/render/animator.h"

void AnimationTriggers::OnEnable() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void AnimationTriggers::OffAimation() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
}
