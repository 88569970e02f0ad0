/*
 * Creates the mesh objects that scene builders are made of, taking meshes and art from caches. It
 * prefers the caches registered as engine services and falls back to its own, so builders work the
 * same either way. Solid makes something that is only drawn, and Block adds a collider on top of
 * it.
 */
#include "scenes/scene_kit.h"

#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"

namespace scenes {

// cache_ and art_ may point at a service or at the kit's own object, so they must not be deleted
// through. An owned cache goes away with the kit, and later kits then share nothing with it.
SceneKit::SceneKit(engine::Engine& engine)
    : engine_(engine), cache_(engine.Service<engine::MeshCache>()) {
  if (!cache_) {
    ownCache_ = std::make_unique<engine::MeshCache>();
    cache_ = ownCache_.get();
  }
  art_ = engine.Service<ArtCache>();
  if (!art_) {
    ownArt_ = std::make_unique<ArtCache>();
    art_ = ownArt_.get();
  }
}

std::shared_ptr<const engine::Mesh> SceneKit::Mesh(engine::MeshKind kind) {
  return cache_->Get(kind);
}

std::shared_ptr<const engine::Mesh> SceneKit::Mesh(const engine::MeshShape& shape) {
  return cache_->Get(shape);
}

// Each call makes a new material, so objects share one only when the caller passes the same
// pointer to several of them.
std::shared_ptr<engine::Material> SceneKit::Plain(const glm::vec3& color, float specular) {
  auto m = std::make_shared<engine::Material>();
  m->baseColor = glm::vec4(color, 1.0f);
  m->specular = specular;
  return m;
}

engine::GameObject& SceneKit::Solid(const std::string& name, engine::GameObject* parent,
                                    std::shared_ptr<const engine::Mesh> mesh,
                                    std::shared_ptr<engine::Material> material,
                                    const glm::vec3& position, const glm::vec3& scale) {
  engine::GameObject& o = engine_.CreateObject(name, parent);
  o.transform().localPosition = position;
  o.transform().localScale = scale;
  o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

void SceneKit::NoShadow(engine::GameObject& object) {
  if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) renderer->castShadows = false;
}

engine::GameObject& SceneKit::Block(const std::string& name, engine::GameObject* parent,
                                    std::shared_ptr<engine::Material> material,
                                    const glm::vec3& position, const glm::vec3& size,
                                    float bounciness) {
  engine::GameObject& o =
      Solid(name, parent, Mesh(engine::MeshKind::Box), std::move(material), position, size);
  // The collider's size is left at its default because the object's scale already carries the
  // block's dimensions; setting it to the same size too would apply them twice.
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.material.bounciness = bounciness;
  return o;
}

}  // namespace scenes
