#include "platform/ui/ui_placement.h"

namespace engine {

UiPlacement UiPlacement::Pinned(const glm::vec2& anchor, const glm::vec2& position,
                                const glm::vec2& size) {
  return {anchor, anchor, anchor, position, size};
}

UiPlacement UiPlacement::Centered(const glm::vec2& position, const glm::vec2& size) {
  return Pinned({0.5f, 0.5f}, position, size);
}

UiPlacement UiPlacement::Inset(float left, float bottom, float right, float top) {
  // With the pivot at the bottom-left, position is the bottom-left inset and the size takes
  // both insets of each axis off the stretched span.
  return {{0, 0}, {1, 1}, {0, 0}, {left, bottom}, {-(left + right), -(bottom + top)}};
}

UiPlacement UiPlacement::TopBand(float height, float margin) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -margin}, {0, height}};
}

UiPlacement UiPlacement::BottomBand(float height, float margin) {
  return {{0, 0}, {1, 0}, {0.5f, 0}, {0, margin}, {0, height}};
}

UiBox UiPlacement::Resolve(const UiBox& parent, float unit) const {
  const glm::vec2 parentSize = parent.size();
  const glm::vec2 spanMin = parent.min + anchorMin * parentSize;
  const glm::vec2 spanMax = parent.min + anchorMax * parentSize;
  const glm::vec2 boxSize = (spanMax - spanMin) + size * unit;
  const glm::vec2 pivotAt = spanMin + (spanMax - spanMin) * pivot + position * unit;
  const glm::vec2 min = pivotAt - boxSize * pivot;
  return {min, min + boxSize};
}

}  // namespace engine
