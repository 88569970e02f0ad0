/*
 * Adds a step to a running fill each frame and shows it on a bar until the bar reports full.
 */
#include "ui/animated_loading.h"

#include "platform/scene/component_registry.h"

void AnimatedLoading::OnEnable() {
  if (slider) slider->SetFillAmount(0);
  start = true;
}

void AnimatedLoading::OnDisable() {
  start = false;
  if (slider) slider->SetFillAmount(0);
}

void AnimatedLoading::OnFrame() {
  if (!start) return;
  val += Increval;
  // val has already grown, so frames without a bar count too.
  if (!slider) return;
  slider->SetFillAmount(val);
  if (slider->fillAmount() >= 1) start = false;
}

void AnimatedLoading::Reflect(engine::TypeBuilder<AnimatedLoading>& t) {
  t.Field("slider", &AnimatedLoading::slider).Field("Increval", &AnimatedLoading::Increval);
}
