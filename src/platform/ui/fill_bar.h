#pragma once

#include <glm/glm.hpp>

#include "platform/ui/widget.h"

namespace engine {

// A bar (or ring) filled to a fraction: time bars, progress, countdown rings.
class FillBar : public Behaviour<FillBar, Widget> {
 public:
  enum class Direction {
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
    Radial,  // a ring filled clockwise from the top
  };

  FillBar() { raycastTarget = false; }

  Direction direction = Direction::LeftToRight;
  glm::vec4 backColor{0.05f, 0.05f, 0.16f, 0.85f};
  glm::vec4 fillColor{0.35f, 0.9f, 0.55f, 1.0f};
  // Corner rounding in reference units, clamped to half the bar's thickness.
  float rounding = 0.0f;
  // Inset of the fill inside the back, in reference units.
  float padding = 0.0f;
  // Width of the ring in reference units (Radial).
  float ringThickness = 28.0f;

  float fillAmount() const { return fill_; }
  void SetFillAmount(float amount);

  // The filled part of `box` for a straight bar.
  UiBox FilledBox(const UiBox& box) const;

  void Paint(UiPainter& painter, const UiBox& box) const override;

 private:
  void PaintRing(UiPainter& painter, const UiBox& box) const;

  float fill_ = 1.0f;
};

}  // namespace engine
