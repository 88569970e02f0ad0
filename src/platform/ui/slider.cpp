/*
 * Keeps a value between 0 and 1, turns pointer positions into it and paints track, fill and knob
 * from it. ValueAt and Paint share one geometry, with half the box height as the margin at both
 * ends; change them together, or the knob will drift away from the pointer.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/ui/ui_painter.h"

namespace engine {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares after clamping, so SetValue(1.5) on a slider already at 1 notifies nobody.
  if (value_ != before) onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
}

float Slider::ValueAt(const glm::vec2& at, const UiBox& box) {
  const float radius = 0.5f * box.size().y;
  const float travel = box.size().x - 2.0f * radius;
  // A box no wider than it is tall leaves no travel to divide by, so its two halves act as a
  // switch.
  if (travel <= 0) return at.x >= box.center().x ? 1.0f : 0.0f;
  // In a 200 by 40 box the radius is 20 and the travel 160, so a press 100 from the left gives
  // 0.5.
  return std::clamp((at.x - box.min.x - radius) / travel, 0.0f, 1.0f);
}

void Slider::Paint(UiPainter& painter, const UiBox& box) const {
  const glm::vec2 size = box.size();
  const float radius = 0.5f * size.y;
  const float handleX = box.min.x + radius + value_ * std::max(0.0f, size.x - 2.0f * radius);
  const float half = 0.5f * trackThickness * size.y;
  const float midY = box.center().y;
  const UiBox track{{box.min.x + radius * 0.5f, midY - half},
                    {box.max.x - radius * 0.5f, midY + half}};
  painter.FillBox(track, trackColor, half);
  // At least as wide as the track is thick, so the rounded end keeps its shape near 0.
  const UiBox filled{track.min, {std::max(handleX, track.min.x + 2 * half), track.max.y}};
  painter.FillBoxGradient(filled, fillColor, fillColor * glm::vec4(0.82f, 0.72f, 0.72f, 1.0f),
                          half);

  const glm::vec2 center(handleX, midY);
  const UiBox knob = UiBox{center, center}.Inflated(radius * 0.92f);
  painter.SoftShadow(knob, {0, 0, 0, 0.5f}, radius, radius * 0.35f);
  painter.FillBox(knob, handleRimColor, radius);
  painter.FillBoxGradient(knob.Inflated(-radius * 0.16f), handleColor,
                          handleColor * glm::vec4(0.86f, 0.86f, 0.92f, 1.0f), radius);
}

}  // namespace engine
