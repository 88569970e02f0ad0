/*
 * Finds a mesh by comparing shapes field by field, so detail 0 and its default spelled out are
 * separate entries.
 */
#include "platform/render/mesh_cache.h"

namespace engine {

std::shared_ptr<const Mesh> MeshCache::Get(const MeshShape& shape) {
  for (const auto& [key, mesh] : meshes_)
    if (key == shape) return mesh;
  meshes_.emplace_back(shape, BuildMesh(shape));
  return meshes_.back().second;
}

}  // namespace engine
