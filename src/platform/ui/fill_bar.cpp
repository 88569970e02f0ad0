#include "platform/ui/fill_bar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/ui_painter.h"

namespace engine {

void FillBar::SetFillAmount(float amount) {
  fill_ = std::clamp(amount, 0.0f, 1.0f);
}

UiBox FillBar::FilledBox(const UiBox& box) const {
  UiBox inner = box.Inflated(-padding);
  const glm::vec2 size = inner.size();
  switch (direction) {
    case Direction::LeftToRight:
      inner.max.x = inner.min.x + size.x * fill_;
      break;
    case Direction::RightToLeft:
      inner.min.x = inner.max.x - size.x * fill_;
      break;
    case Direction::BottomToTop:
      inner.max.y = inner.min.y + size.y * fill_;
      break;
    case Direction::TopToBottom:
      inner.min.y = inner.max.y - size.y * fill_;
      break;
    case Direction::Radial:
      break;
  }
  return inner;
}

void FillBar::Paint(UiPainter& painter, const UiBox& box) const {
  if (direction == Direction::Radial) {
    PaintRing(painter, box);
    return;
  }
  painter.FillBox(box, backColor, rounding);
  if (fill_ <= 0) return;
  const UiBox filled = FilledBox(box);
  // A sliver thinner than the rounding would draw as a blob; keep the rounding within it.
  const glm::vec2 size = filled.size();
  const float round = std::min(std::max(0.0f, rounding - padding), 0.5f * std::min(size.x, size.y));
  painter.FillBoxGradient(filled, fillColor, fillColor * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f), round);
  // A soft highlight along the top of the fill reads as a glossy tube.
  const UiBox gloss{{filled.min.x + round * 0.5f, filled.max.y - size.y * 0.42f},
                    {filled.max.x - round * 0.5f, filled.max.y - size.y * 0.12f}};
  if (gloss.size().x > 0) painter.FillBox(gloss, {1, 1, 1, 0.22f}, round);
}

void FillBar::PaintRing(UiPainter& painter, const UiBox& box) const {
  const float side = std::min(box.size().x, box.size().y);
  const ImVec2 center = painter.ToPixels(box.center());
  const float thickness = painter.ToPixels(std::min(ringThickness, 0.5f * side));
  const float radius = painter.ToPixels(0.5f * side) - 0.5f * thickness;
  ImDrawList& list = painter.list();
  constexpr float kTop = -0.5f * std::numbers::pi_v<float>;
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  // A closed ring stops one segment short of a full turn: a last point on top of the first
  // would make the closing joint a spike.
  constexpr int kSegments = 64;
  constexpr float kClosedTurn = kTurn * (kSegments - 1) / kSegments;
  list.PathArcTo(center, radius, 0, kClosedTurn, kSegments - 1);
  list.PathStroke(painter.Color(backColor), ImDrawFlags_Closed, thickness);
  if (fill_ <= 0) return;
  if (fill_ >= 1) {
    list.PathArcTo(center, radius, kTop, kTop + kClosedTurn, kSegments - 1);
    list.PathStroke(painter.Color(fillColor), ImDrawFlags_Closed, thickness);
    return;
  }
  const int segments = std::max(2, static_cast<int>(kSegments * fill_));
  list.PathArcTo(center, radius, kTop, kTop + kTurn * fill_, segments);
  list.PathStroke(painter.Color(fillColor), 0, thickness);
  // Round caps on both ends of the arc.
  for (float angle : {kTop, kTop + kTurn * fill_}) {
    const ImVec2 end(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle));
    list.AddCircleFilled(end, 0.5f * thickness, painter.Color(fillColor));
  }
}

}  // namespace engine
