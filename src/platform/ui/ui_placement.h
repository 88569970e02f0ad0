#pragma once

#include <glm/glm.hpp>

#include "platform/ui/ui_box.h"

namespace engine {

// Where a UI box sits inside its parent's box. Anchors are fractions of the parent box (0..1,
// bottom-left origin); when both anchors meet the box keeps `size` and sticks to that point;
// when they spread apart the box stretches with the parent and `size` is added to the anchored
// span (negative values inset it). `pivot` is the point of the box (fractions of its own size)
// that `position` moves away from the anchors. Units are reference units of the canvas.
struct UiPlacement {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};

  // A fixed-size box whose pivot sits on one point of the parent: Pinned({0, 1}, ...) keeps a
  // box in the top-left corner, with the pivot on that corner as well.
  static UiPlacement Pinned(const glm::vec2& anchor, const glm::vec2& position,
                            const glm::vec2& size);
  // A fixed-size box around a point offset from the parent's center.
  static UiPlacement Centered(const glm::vec2& position, const glm::vec2& size);
  // Stretches over the parent, kept `left`, `bottom`, `right`, `top` units inside its edges.
  static UiPlacement Inset(float left, float bottom, float right, float top);
  static UiPlacement Fill() { return Inset(0, 0, 0, 0); }
  // A full-width band along the top or bottom edge of the parent, `height` units tall, moved
  // `margin` units in from that edge.
  static UiPlacement TopBand(float height, float margin = 0);
  static UiPlacement BottomBand(float height, float margin = 0);

  // The box inside `parent`; `unit` converts this placement's units into the parent's (it is
  // the accumulated scale of the enclosing boxes).
  UiBox Resolve(const UiBox& parent, float unit = 1.0f) const;
};

}  // namespace engine
