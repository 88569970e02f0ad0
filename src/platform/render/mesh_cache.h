#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/render/mesh.h"

namespace engine {

// Builds each shape once and hands out the same mesh after, so objects share vertex buffers.
// The scene loader draws every mesh from the run's one cache.
class MeshCache {
 public:
  std::shared_ptr<const Mesh> Get(const MeshShape& shape);
  std::shared_ptr<const Mesh> Get(MeshKind kind) { return Get(MeshShape{.kind = kind}); }
  size_t size() const { return meshes_.size(); }

 private:
  // A handful of shapes per game: a flat list beats a hash map here.
  std::vector<std::pair<MeshShape, std::shared_ptr<const Mesh>>> meshes_;
};

}  // namespace engine
