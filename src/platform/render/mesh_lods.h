#pragma once

#include "platform/render/mesh.h"
#include "platform/render/mesh_cache.h"

namespace engine {

// Coarser builds of the round meshes (sphere, cylinder, torus) for objects small on screen. A
// ball a few pixels across drawn with its thousand triangles costs every one of them a whole
// block of shaded pixels, so many balls in flight would cost many times their area.
class MeshLods {
 public:
  // The fewest segments (of a few fixed steps) whose outline of a circle `radiusPixels` in
  // radius on screen stays within a pixel of the true curve.
  static int SegmentsFor(float radiusPixels);

  // `mesh`, or a coarser build of its shape where `radiusPixels` (its bounding sphere on
  // screen) needs fewer segments than it has. Flat shapes always come back as they are.
  const Mesh& For(const Mesh& mesh, float radiusPixels);

 private:
  MeshCache builds_;
};

}  // namespace engine
