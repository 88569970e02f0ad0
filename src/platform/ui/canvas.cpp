/*
 * Turns a window size into a canvas scale and the canvas's box in its own units.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

namespace engine {

float Canvas::ScaleFor(const glm::vec2& screenSize) const {
  const glm::vec2 ratio = screenSize / glm::max(referenceSize, glm::vec2(1.0f));
  switch (scaleMode) {
    case ScaleMode::MatchWidth:
      return ratio.x;
    case ScaleMode::MatchHeight:
      return ratio.y;
    case ScaleMode::Fit:
      break;
  }
  return std::min(ratio.x, ratio.y);
}

UiBox Canvas::BoxFor(const glm::vec2& screenSize) const {
  const float scale = ScaleFor(screenSize);
  // A window with a zero side would divide by zero below, so the reference size stands in.
  if (scale <= 0) return {{0, 0}, referenceSize};
  return {{0, 0}, screenSize / scale};
}

}  // namespace engine
