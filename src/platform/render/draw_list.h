#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Camera;
class Engine;
class Mesh;
class MeshLods;
class ParticleSystem;
struct Material;

struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  glm::mat4 model{1.0f};
  // Turns the mesh's normals into world space, up to a positive factor the shader's
  // normalization takes out.
  glm::mat3 normal{1.0f};
  float depth = 0;  // along the camera's forward axis
};

// What one frame draws, gathered without touching GL.
struct DrawList {
  std::vector<DrawItem> opaque;         // grouped by material, then mesh, to spare state changes
  std::vector<DrawItem> transparent;    // back to front
  std::vector<DrawItem> shadowCasters;  // opaque casters in range, whether in view or not
  std::vector<const ParticleSystem*> particles;
};

// Every visible mesh renderer and playing particle system on an object active in the scene,
// within its layer's cull distance from the camera; meshes also inside the camera's view. A
// mesh whose transform or material holds a number the GPU must not see (see Drawable), or that
// is squashed to a line or a point, is left out. With `lods`, round meshes small on screen
// come in a coarser build.
DrawList CollectDrawItems(const Engine& engine, const Camera& camera, MeshLods* lods = nullptr);

}  // namespace engine
