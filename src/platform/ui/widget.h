#pragma once

#include "platform/core/component.h"
#include "platform/ui/ui_box.h"

namespace engine {

class UiPainter;

// Something a UI object draws and that may take presses over its box.
class Widget : public Component {
 public:
  // Presses over this widget's box stop here (and go to the nearest button or slider at or
  // above it) instead of reaching what lies under it.
  bool raycastTarget = true;

  // Draws into `box` (canvas units); the painter carries the tint and zoom around it.
  virtual void Paint(UiPainter& painter, const UiBox& box) const = 0;

 protected:
  Widget() = default;
  Widget(const Widget&) = default;
};

}  // namespace engine
