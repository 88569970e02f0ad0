#include "packaging/icon_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace packaging {
namespace {

// In units where the icon spans -1 to 1 across.
constexpr float kRadius = 0.92f;
constexpr float kSeamHalfWidth = 0.032f;
constexpr float kRimWidth = 0.05f;
// The curved seams are arcs of circles centered off the ball, left and right.
constexpr float kCurveCenter = 1.30f * kRadius;
constexpr float kCurveRadius = 0.90f * kRadius;

const glm::vec3 kLeather{0.91f, 0.45f, 0.13f};
const glm::vec3 kSeams{0.10f, 0.05f, 0.03f};
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.45f, 0.55f, 0.70f));

// How much of a pixel `inside` (a distance, in pixels, from an edge; positive within) covers.
float Coverage(float inside) {
  return std::clamp(inside + 0.5f, 0.0f, 1.0f);
}

}  // namespace

std::vector<uint8_t> PaintIcon(int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(std::max(size, 0)) *
                            static_cast<size_t>(std::max(size, 0)) * 4);
  const float pixel = 2.0f / static_cast<float>(size);
  // Seams under two pixels wide turn to mud at the small sizes: a seam down the middle of an
  // even size falls between two columns and would leave both half dark.
  const float seam = std::max(kSeamHalfWidth, pixel);
  const float rim = std::max(kRimWidth, 1.0f * pixel);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const glm::vec2 p{(static_cast<float>(x) + 0.5f) * pixel - 1.0f,
                        1.0f - (static_cast<float>(y) + 0.5f) * pixel};
      const float r = glm::length(p);
      const float alpha = Coverage((kRadius - r) / pixel);
      const float z = std::sqrt(std::max(kRadius * kRadius - r * r, 0.0f));
      const float lit = glm::dot(glm::vec3(p, z) / kRadius, kLight);
      glm::vec3 color = kLeather * (0.55f + 0.45f * std::max(lit, 0.0f));
      const float seamDistance =
          std::min({std::abs(p.x), std::abs(p.y),
                    std::abs(glm::length(p - glm::vec2(kCurveCenter, 0.0f)) - kCurveRadius),
                    std::abs(glm::length(p + glm::vec2(kCurveCenter, 0.0f)) - kCurveRadius)});
      const float dark = std::max(Coverage((seam - seamDistance) / pixel),
                                  Coverage((r - (kRadius - rim)) / pixel));
      color = glm::mix(color, kSeams, dark);
      uint8_t* out =
          &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(std::lround(color[c] * 255.0f));
      out[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
    }
  }
  return rgba;
}

}  // namespace packaging
