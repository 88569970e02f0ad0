#include "platform/render/animator.h"

#include <glm/gtc/constants.hpp>

#include "platform/core/engine.h"

namespace engine {

void Animator::OnEnable() {
  elapsed_ = 0;
  atRest_ = false;
}

void Animator::OnFrame() {
  // The rest pose is taken at the first frame, not at enable: whoever adds the animator may
  // still be placing the object.
  if (!atRest_) {
    restPosition_ = transform().localPosition;
    restRotation_ = transform().localRotation;
    restScale_ = transform().localScale;
    atRest_ = true;
  }
  const GameTime& t = engine().time();
  elapsed_ += unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
  Apply();
}

void Animator::OnDisable() {
  if (!atRest_) return;
  Transform& pose = transform();
  pose.localPosition = restPosition_;
  pose.localRotation = restRotation_;
  pose.localScale = restScale_;
}

void Animator::Apply() {
  if (period <= 0) return;
  const float wave = std::sin(glm::two_pi<float>() * (elapsed_ / period + phase));
  Transform& pose = transform();
  pose.localPosition = restPosition_ + positionOffset * wave;
  pose.localRotation = restRotation_ * glm::quat(glm::radians(rotationDegrees * wave));
  pose.localScale = restScale_ + scaleOffset * wave;
}

}  // namespace engine
