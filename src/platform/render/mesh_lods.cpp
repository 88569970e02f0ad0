#include "platform/render/mesh_lods.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {
// Few steps, so a handful of builds serve every size.
constexpr int kSteps[] = {8, 12, 16, 20, 24, 32, 48, 64, 96, 128, 180};
// Multisampling smooths a pixel's step along the outline; triangles any smaller cost far more
// shading than they add.
constexpr float kOutlineError = 1.0f;  // pixels
}  // namespace

int MeshLods::SegmentsFor(float radiusPixels) {
  // A chord of a circle of radius r over an angle a stands r (1 - cos(a / 2)) inside it.
  if (!(radiusPixels > kOutlineError)) return kSteps[0];
  const float angle = 2.0f * std::acos(1.0f - kOutlineError / radiusPixels);
  const float needed = glm::two_pi<float>() / angle;
  for (const int step : kSteps)
    if (static_cast<float>(step) >= needed) return step;
  return kSteps[std::size(kSteps) - 1];
}

const Mesh& MeshLods::For(const Mesh& mesh, float radiusPixels) {
  const int has = Segments(mesh.shape());
  const int needed = SegmentsFor(radiusPixels);
  if (has == 0 || needed >= has) return mesh;
  MeshShape coarser = mesh.shape();
  coarser.detail = needed;
  return *builds_.Get(coarser);
}

}  // namespace engine
