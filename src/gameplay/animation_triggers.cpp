/*
 * Looks the Animator up on each call and leaves an object without one alone; since OnEnable
 * switches it back on, a stop by OffAimation does not outlast the next enable.
 */
#include "gameplay/animation_triggers.h"

#include "platform/render/animator.h"
#include "platform/scene/component_registry.h"

void AnimationTriggers::OnEnable() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void AnimationTriggers::OffAimation() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void AnimationTriggers::Reflect(engine::TypeBuilder<AnimationTriggers>& t) {
  t.Operation("OffAimation", &AnimationTriggers::OffAimation);
}
