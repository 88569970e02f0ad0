/*
 * Tracks a press through its held and over flags, and decides whether a control may react and how
 * it looks when it may not.
 */
#include "platform/ui/pressable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_painter.h"

namespace engine {

bool Pressable::IsInteractable() const {
  if (!interactable || !enabled()) return false;
  // Starts at the object itself and climbs to the root, so a single blocking group at any level is
  // enough.
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  }
  return true;
}

void Pressable::Paint(UiPainter& /*painter*/, const UiBox& /*box*/) const {}

void Pressable::AdjustLook(UiPainter& painter, const UiBox& /*box*/) const {
  if (IsInteractable()) return;
  UiTint tint = painter.tint();
  tint.grey = 1.0f;
  painter.SetTint(tint);
}

void Pressable::OnDisable() {
  CancelPress();
}

void Pressable::BeginPress(const glm::vec2& at, const UiBox& box) {
  held_ = true;
  over_ = true;
  OnPressBegin(at, box);
}

void Pressable::MovePress(const glm::vec2& at, const UiBox& box, bool over) {
  over_ = over;
  OnPressMove(at, box);
}

void Pressable::EndPress() {
  // Read before the flags are cleared: OnPressEnd then runs with pressed() already false.
  const bool over = over_;
  held_ = false;
  over_ = false;
  OnPressEnd(over);
}

// Calls no hook, so hiding a held button does not click it.
void Pressable::CancelPress() {
  held_ = false;
  over_ = false;
}

}  // namespace engine
