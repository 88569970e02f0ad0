#pragma once

#include <glm/glm.hpp>

#include "platform/ui/ui_box.h"
#include "platform/ui/widget.h"

namespace engine {

class UiPainter;
class UiSystem;

// A widget that reacts to presses: buttons and sliders. It takes presses over its own box,
// and over the boxes of press targets inside it (its label, its icon). Besides anything it
// draws, it sets the look (greyed, held) of everything on its object and inside it.
class Pressable : public Widget {
 public:
  // A control that is not interactable looks greyed and does nothing when pressed, but still
  // stops presses from reaching what is under it.
  bool interactable = true;

  // Its own flag, the component enabled, and no enclosing CanvasGroup switching it off.
  bool IsInteractable() const;
  // A press that began on this control has not ended yet.
  bool held() const { return held_; }
  // Held, with the pointer over the control.
  bool pressed() const { return held_ && over_; }

  void Paint(UiPainter& painter, const UiBox& box) const override;
  // Applies this control's look to itself and its descendants.
  virtual void AdjustLook(UiPainter& painter, const UiBox& box) const;

  void OnDisable() override;

 protected:
  Pressable() = default;
  // Copies carry the settings, not a press in progress.
  Pressable(const Pressable& other) : Widget(other), interactable(other.interactable) {}

  // Pointer events; `at` and `box` in canvas units. `over`: a press at the pointer would
  // reach this control.
  virtual void OnPressBegin(const glm::vec2& /*at*/, const UiBox& /*box*/) {}
  virtual void OnPressMove(const glm::vec2& /*at*/, const UiBox& /*box*/) {}
  virtual void OnPressEnd(bool /*over*/) {}

 private:
  friend class UiSystem;
  void BeginPress(const glm::vec2& at, const UiBox& box);
  void MovePress(const glm::vec2& at, const UiBox& box, bool over);
  void EndPress();
  // The press went away without ending on this control (it was hidden, or switched off).
  void CancelPress();

  bool held_ = false;
  bool over_ = false;
};

}  // namespace engine
