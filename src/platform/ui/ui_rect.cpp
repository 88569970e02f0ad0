/*
 * Hands the object and a screen size to Locate and takes either the canvas box or the pixel box
 * from what it finds; an empty find becomes nullopt. The overloads without a size use the engine's
 * current one.
 */
#include "platform/ui/ui_rect.h"

#include "platform/ui/ui_layout.h"

namespace engine {

std::optional<UiBox> UiRect::CanvasBox(const glm::vec2& screenSize) const {
  auto where = Locate(gameObject(), screenSize);
  if (!where) return std::nullopt;
  return where->frame.box;
}

std::optional<UiBox> UiRect::ScreenBox(const glm::vec2& screenSize) const {
  auto where = Locate(gameObject(), screenSize);
  if (!where) return std::nullopt;
  return where->screenBox();
}

std::optional<UiBox> UiRect::CanvasBox() const {
  return CanvasBox(ScreenSizeOf(engine()));
}

std::optional<UiBox> UiRect::ScreenBox() const {
  return ScreenBox(ScreenSizeOf(engine()));
}

}  // namespace engine
