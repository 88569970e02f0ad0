#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/core/component.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_placement.h"

namespace engine {

// Places a UI object inside its parent's box (see UiPlacement). `scale` zooms the box and
// everything inside it about the pivot, for pop-in and pulse animations; hit testing follows.
class UiRect : public Behaviour<UiRect>, public UiPlacement {
 public:
  UiRect() = default;
  explicit UiRect(const UiPlacement& placement) : UiPlacement(placement) {}

  float scale = 1.0f;

  void Place(const UiPlacement& placement) { static_cast<UiPlacement&>(*this) = placement; }

  // The box in canvas units and in screen pixels (origin bottom-left) for a window of
  // `screenSize`, or nothing when the object is not under a Canvas.
  std::optional<UiBox> CanvasBox(const glm::vec2& screenSize) const;
  std::optional<UiBox> ScreenBox(const glm::vec2& screenSize) const;
  // The same for the engine's current Screen.
  std::optional<UiBox> CanvasBox() const;
  std::optional<UiBox> ScreenBox() const;
};

}  // namespace engine
