#include "shooting/net_swish.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component_registry.h"

namespace {

// A long frame (a hitch as a goal's effects start, a slow device) moves the net on by at most
// this much, so its reaction plays out over several frames instead of being over in one or two.
// At 12.5 frames a second or more the net keeps the game's time.
constexpr float kLongestStep = 0.08f;

// Where the net's mesh meets the rim, in the mesh's own units: its top edge.
float TopOf(const engine::MeshRenderer* renderer) {
  if (!renderer || !renderer->mesh || renderer->mesh->vertices().empty()) return 0;
  float top = renderer->mesh->vertices().front().position.y;
  for (const auto& v : renderer->mesh->vertices()) top = std::max(top, v.position.y);
  return top;
}

}  // namespace

void NetSwish::Swish() {
  if (!swishing()) {
    restScale_ = transform().localScale;
    restPosition_ = transform().localPosition;
    hangFrom_ = TopOf(gameObject().GetComponent<engine::MeshRenderer>());
  }
  elapsed_ = 0;
}

void NetSwish::OnFrame() {
  if (!swishing()) return;
  elapsed_ += std::min(engine().time().deltaTime, kLongestStep);
  if (elapsed_ >= seconds || seconds <= 0) return Rest();
  const float t = elapsed_ / seconds;
  const float swing =
      stretch * std::sin(t * wobbles * 2.0f * static_cast<float>(M_PI) + 0.5f) * (1.0f - t);
  // Longer and a little narrower as it pulls, as a net does; it hangs from the rim, so its top
  // edge stays where it is and only the bottom gives way.
  const glm::vec3 scale =
      restScale_ * glm::vec3(1.0f - 0.3f * swing, 1.0f + swing, 1.0f - 0.3f * swing);
  transform().localScale = scale;
  transform().localPosition = restPosition_ + glm::vec3(0, (restScale_.y - scale.y) * hangFrom_, 0);
}

void NetSwish::OnDisable() {
  if (swishing()) Rest();
}

void NetSwish::Rest() {
  transform().localScale = restScale_;
  transform().localPosition = restPosition_;
  elapsed_ = -1;
}

void NetSwish::Reflect(engine::TypeBuilder<NetSwish>& t) {
  t.Field("seconds", &NetSwish::seconds, {0.0f, 10.0f})
      .Field("stretch", &NetSwish::stretch, {0.0f, 1.0f})
      .Field("wobbles", &NetSwish::wobbles, {0.0f, 20.0f})
      .Operation("Swish", &NetSwish::Swish);
}
