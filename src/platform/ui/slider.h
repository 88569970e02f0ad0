#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "platform/ui/pressable.h"
#include "platform/ui/ui_event.h"

namespace engine {

// A horizontal control holding a value from 0 (left) to 1 (right). A press on it jumps the
// handle to the pointer and dragging moves it. Handlers hear every change of the value, from
// the pointer or from code, and nothing when a new value equals the old one.
class Slider : public Behaviour<Slider, Pressable> {
 public:
  glm::vec4 trackColor{0.05f, 0.05f, 0.16f, 0.9f};
  glm::vec4 fillColor{1.0f, 0.62f, 0.15f, 1.0f};
  glm::vec4 handleColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 handleRimColor{0.85f, 0.45f, 0.1f, 1.0f};
  float trackThickness = 0.38f;  // of the box height

  float value() const { return value_; }
  // Clamps to 0..1 and tells the handlers when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void AddListener(std::function<void(float)> handler) {
    onValueChanged_.AddListener(std::move(handler));
  }
  void RemoveAllListeners() { onValueChanged_.RemoveAllListeners(); }
  size_t listenerCount() const { return onValueChanged_.listenerCount(); }

  // The value a press at `at` gives, for a slider laid out in `box` (canvas units). The handle
  // stays inside the box, so its center travels the box width less one handle.
  static float ValueAt(const glm::vec2& at, const UiBox& box);

  void Paint(UiPainter& painter, const UiBox& box) const override;

 protected:
  void OnPressBegin(const glm::vec2& at, const UiBox& box) override { SetValue(ValueAt(at, box)); }
  void OnPressMove(const glm::vec2& at, const UiBox& box) override { SetValue(ValueAt(at, box)); }

 private:
  float value_ = 0.0f;
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
