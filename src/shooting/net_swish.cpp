/*
 * Swish saves the resting scale and starts a timer, OnFrame derives each scale from that saved
 * one, and Rest restores it.
 */
#include "shooting/net_swish.h"

#include <cmath>

#include "platform/scene/component_registry.h"

void NetSwish::Swish() {
  // A second ball mid-swish restarts the timer only; saving the scale now would make a stretched
  // net the new rest.
  if (!swishing()) restScale_ = transform().localScale;
  elapsed_ = 0;
}

void NetSwish::OnFrame() {
  if (!swishing()) return;
  elapsed_ += engine().time().deltaTime;
  if (elapsed_ >= seconds || seconds <= 0) return Rest();
  // With the default stretch, t near 0 gives 0.3 * sin(0.5), about 0.14, so the pull starts at
  // once; the factor 1 - t fades it to nothing.
  const float t = elapsed_ / seconds;
  const float swing =
      stretch * std::sin(t * wobbles * 2.0f * static_cast<float>(M_PI) + 0.5f) * (1.0f - t);
  // Longer and a little narrower as it pulls, as a net does.
  transform().localScale =
      restScale_ * glm::vec3(1.0f - 0.3f * swing, 1.0f + swing, 1.0f - 0.3f * swing);
}

void NetSwish::OnDisable() {
  if (swishing()) Rest();
}

void NetSwish::Rest() {
  transform().localScale = restScale_;
  elapsed_ = -1;
}

void NetSwish::Reflect(engine::TypeBuilder<NetSwish>& t) {
  t.Field("seconds", &NetSwish::seconds, {0.0f, 10.0f})
      .Field("stretch", &NetSwish::stretch, {0.0f, 1.0f})
      .Field("wobbles", &NetSwish::wobbles, {0.0f, 20.0f})
      .Operation("Swish", &NetSwish::Swish);
}
