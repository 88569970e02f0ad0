#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/mesh_lods.h"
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

// The cofactors of the model's 3x3 part: its inverse transpose times its determinant, so they
// exist for a flattened object too, whose one face still has a normal. Scaled to a largest
// entry of 1 and turned round for a mirroring transform; zero when the object is squashed to a
// line or a point and has no surface to light.
glm::mat3 NormalMatrix(const glm::mat4& model) {
  const glm::vec3 a(model[0]), b(model[1]), c(model[2]);
  glm::mat3 n(glm::cross(b, c), glm::cross(c, a), glm::cross(a, b));
  float largest = 0;
  for (int i = 0; i < 3; ++i)
    largest = std::max({largest, std::abs(n[i].x), std::abs(n[i].y), std::abs(n[i].z)});
  if (!(largest > 0)) return glm::mat3(0.0f);
  return n * ((glm::dot(a, n[0]) < 0 ? -1.0f : 1.0f) / largest);
}

bool MaterialDrawable(const Material& m) {
  return Drawable(m.baseColor) && Drawable(m.emissive) && Drawable(m.specular) &&
         Drawable(m.shininess) && Drawable(m.tiling) && Drawable(m.detailTiling);
}

}  // namespace

DrawList CollectDrawItems(const Engine& engine, const Camera& camera, MeshLods* lods) {
  DrawList list;
  const glm::vec3 eye = camera.transform().position();
  const glm::vec3 forward = camera.transform().forward();
  const auto planes = FrustumPlanes(camera.Projection() * camera.View());
  // Pixels a unit length spans one unit ahead of the camera.
  const float focalPixels =
      0.5f * camera.Viewport().w / std::tan(glm::radians(camera.fieldOfView) * 0.5f);

  for (const auto& object : engine.objects()) {
    if (!object->activeInHierarchy()) continue;
    const float reach = camera.CullDistance(object->layer());
    if (glm::distance(object->transform().position(), eye) > reach) continue;
    for (size_t i = 0; i < object->componentCount(); ++i) {
      Component& c = object->component(i);
      if (auto* particles = ComponentCast<const ParticleSystem>(&c)) {
        if (particles->isPlaying() && particles->isActiveAndEnabled())
          list.particles.push_back(particles);
        continue;
      }
      const auto* renderer = ComponentCast<const MeshRenderer>(&c);
      if (!renderer || !renderer->visible()) continue;
      DrawItem item{renderer->mesh.get(), renderer->material.get(),
                    object->transform().LocalToWorld()};
      if (!Drawable(item.model) || !MaterialDrawable(*item.material)) continue;
      item.normal = NormalMatrix(item.model);
      if (item.normal == glm::mat3(0.0f)) continue;
      const glm::vec3 center(item.model[3]);
      item.depth = glm::dot(center - eye, forward);
      const float radius = item.mesh->boundingRadius() * LargestScale(item.model);
      // Only ahead of the camera does the size on screen tell; nearer or behind it, full detail.
      if (lods && item.depth > radius)
        item.mesh = &lods->For(*item.mesh, radius / item.depth * focalPixels);
      const bool transparent = item.material->transparent;
      if (renderer->castShadows && !transparent) list.shadowCasters.push_back(item);
      if (!SphereInView(planes, center, radius)) continue;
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
