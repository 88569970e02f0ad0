/*
 * Computes a banner's box in window pixels: the density scales its dp size, then the position
 * picks the lower-left corner.
 */
#include "platform/ui/banner_layout.h"

#include <algorithm>

namespace engine {

float BannerDensity(const glm::vec2& windowSize) {
  return std::min(windowSize.x / 540.0f, windowSize.y / 960.0f);
}

UiBox BannerScreenBox(const AdSize& size, AdPosition position, const glm::vec2& windowSize) {
  const float density = BannerDensity(windowSize);
  const glm::vec2 extent(
      size.kind == AdSize::Kind::Smart ? windowSize.x : static_cast<float>(size.width) * density,
      static_cast<float>(size.height) * density);
  // Starts at the bottom center, so Bottom changes nothing: 320x50 dp in a 1080x1920 window is
  // 640x100 pixels at (220, 0), and Top raises min.y to 1820.
  glm::vec2 min((windowSize.x - extent.x) / 2, 0.0f);
  switch (position) {
    case AdPosition::Top:
      min.y = windowSize.y - extent.y;
      break;
    case AdPosition::Bottom:
      break;
    case AdPosition::TopLeft:
      min = glm::vec2(0.0f, windowSize.y - extent.y);
      break;
    case AdPosition::Center:
      min.y = (windowSize.y - extent.y) / 2;
      break;
  }
  return {min, min + extent};
}

}  // namespace engine
