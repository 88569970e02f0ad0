#include "platform/render/graphics_quality.h"

#include <algorithm>

namespace engine {

void GraphicsQuality::SetLevel(int level) {
  level_ = std::clamp(level, 0, kLevels - 1);
}

QualitySettings GraphicsQuality::For(int level) {
  // On the software rasteriser a desktop falls back to, what a pixel costs decides the frame:
  // multisampling took as long as the rest of the frame, a 3x3 shadow kernel nearly as long,
  // each shadow tap nearly 2 ms at full scale and a 2048 map a fifth more than a 1024 one, so the
  // levels differ in resolution and shadows.
  switch (std::clamp(level, 0, kLevels - 1)) {
    case 0:
      return {.renderScale = 0.5f, .msaaSamples = 0, .shadowMapSize = 0, .shadowFilterRadius = 0};
    case 1:
      return {
          .renderScale = 0.75f, .msaaSamples = 0, .shadowMapSize = 512, .shadowFilterRadius = 0};
    default:
      return {
          .renderScale = 1.0f, .msaaSamples = 0, .shadowMapSize = 1024, .shadowFilterRadius = 1};
  }
}

}  // namespace engine
