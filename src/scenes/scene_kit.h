#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_cache.h"
#include "scenes/art_cache.h"

namespace scenes {

// Shorthands that keep scene builders readable: meshes come from the run's shared cache.
class SceneKit {
 public:
  explicit SceneKit(engine::Engine& engine);

  engine::Engine& engine() { return engine_; }
  std::shared_ptr<const engine::Mesh> Mesh(engine::MeshKind kind);
  std::shared_ptr<const engine::Mesh> Mesh(const engine::MeshShape& shape);
  ArtCache& art() { return *art_; }

  static std::shared_ptr<engine::Material> Plain(const glm::vec3& color, float specular = 0.25f);

  // An object with a mesh, placed in its parent's frame.
  engine::GameObject& Solid(const std::string& name, engine::GameObject* parent,
                            std::shared_ptr<const engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material, const glm::vec3& position,
                            const glm::vec3& scale);
  // Scenery that only catches shadows: casting them would cost a draw call each for nothing.
  static void NoShadow(engine::GameObject& object);
  // A box that is seen and collided with.
  engine::GameObject& Block(const std::string& name, engine::GameObject* parent,
                            std::shared_ptr<engine::Material> material, const glm::vec3& position,
                            const glm::vec3& size, float bounciness = 0.3f);

 private:
  engine::Engine& engine_;
  engine::MeshCache* cache_;
  std::unique_ptr<engine::MeshCache> ownCache_;
  ArtCache* art_;
  std::unique_ptr<ArtCache> ownArt_;
};

}  // namespace scenes
