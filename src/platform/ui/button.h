#pragma once

#include <functional>

#include "platform/ui/pressable.h"
#include "platform/ui/ui_event.h"

namespace engine {

// A control that fires its handlers when a press that began on it is released over it (a
// click). While held it draws darker and slightly smaller, with everything inside it; the
// look of its face comes from an Image on the same object.
class Button : public Behaviour<Button, Pressable> {
 public:
  float pressedScale = 0.94f;
  float pressedDarken = 0.18f;

  void AddListener(std::function<void()> handler) { onClick_.AddListener(std::move(handler)); }
  void RemoveAllListeners() { onClick_.RemoveAllListeners(); }
  size_t listenerCount() const { return onClick_.listenerCount(); }

  // Fires the handlers as a tap would, when the button is active in the scene and
  // interactable (what covers it does not matter here). Returns whether they were fired.
  bool Click();

  void AdjustLook(UiPainter& painter, const UiBox& box) const override;

 protected:
  void OnPressEnd(bool over) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
