#include "platform/render/graphics_quality.h"

#include <algorithm>

namespace engine {

void GraphicsQuality::SetLevel(int level) {
  level_ = std::clamp(level, 0, kLevels - 1);
}

QualitySettings GraphicsQuality::For(int level) {
  switch (std::clamp(level, 0, kLevels - 1)) {
    case 0:
      return {.renderScale = 0.75f, .msaaSamples = 0, .shadowMapSize = 0, .shadowFilterRadius = 0};
    case 1:
      return {
          .renderScale = 1.0f, .msaaSamples = 0, .shadowMapSize = 1024, .shadowFilterRadius = 0};
    default:
      return {
          .renderScale = 1.0f, .msaaSamples = 4, .shadowMapSize = 2048, .shadowFilterRadius = 1};
  }
}

}  // namespace engine
