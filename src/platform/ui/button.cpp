/*
 * Fires the click handlers, whether a release over the button or a direct call asks for it, and
 * draws the button darker and smaller while pressed.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/ui/ui_painter.h"

namespace engine {

bool Button::Click() {
  if (!gameObject().activeInHierarchy() || !IsInteractable()) return false;
  onClick_.Invoke();
  return true;
}

void Button::AdjustLook(UiPainter& painter, const UiBox& box) const {
  Pressable::AdjustLook(painter, box);
  if (!pressed()) return;
  UiTint tint = painter.tint();
  // Darkening compounds: 0.18 over an existing 0.5 gives 1 - 0.5 * 0.82 = 0.59.
  tint.darken = 1.0f - (1.0f - tint.darken) * (1.0f - pressedDarken);
  painter.SetTint(tint);
  painter.ZoomAbout(box.center(), pressedScale);
}

void Button::OnPressEnd(bool over) {
  if (over) Click();
}

}  // namespace engine
