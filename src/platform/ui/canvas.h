#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/ui_box.h"

namespace engine {

// The root of a UI tree: lays its descendants out on a reference canvas scaled to the window.
// Put it on a root object; descendants place themselves with UiRect.
class Canvas : public Behaviour<Canvas> {
 public:
  enum class ScaleMode {
    Fit,          // the whole reference canvas stays visible: min(w / refW, h / refH)
    MatchWidth,   // the reference width always spans the window
    MatchHeight,  // the reference height always spans the window
  };

  glm::vec2 referenceSize{1080.0f, 1920.0f};
  ScaleMode scaleMode = ScaleMode::Fit;
  // Canvases with a higher order draw over (and take presses before) lower ones; equal orders
  // go by creation, later over earlier.
  int sortOrder = 0;

  // Screen pixels per canvas unit for a window of `screenSize` pixels.
  float ScaleFor(const glm::vec2& screenSize) const;
  // The canvas in its own units: it always covers the whole window, so on a window of another
  // shape than the reference one axis is longer than the reference size.
  UiBox BoxFor(const glm::vec2& screenSize) const;
};

}  // namespace engine
