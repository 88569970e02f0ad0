#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace engine {

namespace {

// The six planes of the view volume, pointing inwards, from a GL view-projection matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProjection) {
  const glm::mat4 m = glm::transpose(viewProjection);
  std::array<glm::vec4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                  m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  return planes;
}

bool SphereInView(const std::array<glm::vec4, 6>& planes, const glm::vec3& center, float radius) {
  return std::all_of(planes.begin(), planes.end(), [&](const glm::vec4& p) {
    return glm::dot(glm::vec3(p), center) + p.w >= -radius;
  });
}

float LargestScale(const glm::mat4& m) {
  return std::max(
      {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

}  // namespace

DrawList CollectDrawItems(const Engine& engine, const Camera& camera) {
  DrawList list;
  const glm::vec3 eye = camera.transform().position();
  const glm::vec3 forward = camera.transform().forward();
  const auto planes = FrustumPlanes(camera.Projection() * camera.View());

  for (const auto& object : engine.objects()) {
    if (!object->activeInHierarchy()) continue;
    const float reach = camera.CullDistance(object->layer());
    if (glm::distance(object->transform().position(), eye) > reach) continue;
    for (size_t i = 0; i < object->componentCount(); ++i) {
      Component& c = object->component(i);
      if (auto* particles = dynamic_cast<const ParticleSystem*>(&c)) {
        if (particles->isPlaying() && particles->isActiveAndEnabled())
          list.particles.push_back(particles);
        continue;
      }
      const auto* renderer = dynamic_cast<const MeshRenderer*>(&c);
      if (!renderer || !renderer->visible()) continue;
      DrawItem item{renderer->mesh.get(), renderer->material.get(),
                    object->transform().LocalToWorld(), 0};
      const glm::vec3 center(item.model[3]);
      item.depth = glm::dot(center - eye, forward);
      const bool transparent = item.material->transparent;
      if (renderer->castShadows && !transparent) list.shadowCasters.push_back(item);
      if (!SphereInView(planes, center, item.mesh->boundingRadius() * LargestScale(item.model)))
        continue;
      (transparent ? list.transparent : list.opaque).push_back(item);
    }
  }

  std::sort(list.opaque.begin(), list.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.material != b.material) return std::less<>()(a.material, b.material);
    if (a.mesh != b.mesh) return std::less<>()(a.mesh, b.mesh);
    return a.depth < b.depth;
  });
  std::stable_sort(list.transparent.begin(), list.transparent.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
  return list;
}

}  // namespace engine
