#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in 2D UI space (canvas units or screen pixels, y up).
struct UiBox {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(const glm::vec2& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // The box grown (or, for negative amounts, shrunk) by `amount` on every side.
  UiBox Inflated(float amount) const { return {min - amount, max + amount}; }
  UiBox Scaled(float factor) const { return {min * factor, max * factor}; }
  // Scales about `origin`, as a zoom around a point would.
  UiBox ScaledAbout(const glm::vec2& origin, float factor) const {
    return {origin + (min - origin) * factor, origin + (max - origin) * factor};
  }
  bool operator==(const UiBox&) const = default;
};

}  // namespace engine
