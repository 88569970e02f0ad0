#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/render/texture.h"

namespace engine {

// Colors are sRGB, 0 to 1.
struct BallColors {
  glm::vec3 leather{0.90f, 0.42f, 0.13f};
  glm::vec3 seams{0.08f, 0.05f, 0.04f};
  // A stripe of `band` about the equator, reaching `bandWidth` radians to either side; none
  // at 0.
  glm::vec3 band{1.0f};
  float bandWidth = 0.0f;
  bool operator==(const BallColors&) const = default;
};

struct CourtColors {
  glm::vec3 wood{0.82f, 0.60f, 0.37f};
  glm::vec3 apron{0.42f, 0.16f, 0.10f};
  glm::vec3 paint{0.10f, 0.25f, 0.55f};
  glm::vec3 lines{0.98f, 0.97f, 0.93f};
  bool operator==(const CourtColors&) const = default;
};

// Where the floor texture puts the court, in metres. It spans width + 2 margin across (u) and
// length + margin deep (v): the half-court line at v = 0, the baseline `margin` short of
// v = 1, the basket centered `hoopFromBaseline` in front of the baseline. Lay it on a plane
// scaled (spanX, 1, spanZ) so the lines come out true.
struct CourtLayout {
  static constexpr float width = 15.0f;
  static constexpr float length = 14.0f;
  static constexpr float margin = 2.0f;
  static constexpr float hoopFromBaseline = 1.575f;
  static constexpr float spanX = width + 2 * margin;
  static constexpr float spanZ = length + margin;
};

// Textures painted in code, so the game ships without image files.
class ProceduralTextures {
 public:
  // Sphere-mapped (see SphereDirection): two crossing seams and two curved ones.
  static std::shared_ptr<const Texture> Basketball(const BallColors& colors = {}, int width = 512);
  // Maple planks with the key, free-throw and center circles, three-point arc and boundaries.
  static std::shared_ptr<const Texture> CourtFloor(const CourtColors& colors = {}, int size = 1024);
  // One tile of diamond mesh, strings opaque and holes clear; tile it around the net.
  static std::shared_ptr<const Texture> Net(int size = 64);
  // A 1.8 m x 1.05 m board: white with a red border and the red target rectangle over the
  // rim, whose bottom edge is 0.15 m above the board's.
  static std::shared_ptr<const Texture> Backboard(int width = 512);
};

}  // namespace engine
