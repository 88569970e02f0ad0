#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {

// Draws a mesh with a material at its object's world transform. Copies share the mesh and
// the material.
class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
  bool castShadows = true;

  // Drawn while its object is active in the scene and the component enabled.
  bool visible() const { return isActiveAndEnabled() && mesh && material; }
};

}  // namespace engine
