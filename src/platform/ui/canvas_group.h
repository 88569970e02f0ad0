#pragma once

#include "platform/core/component.h"

namespace engine {

// Applies to its object and every descendant: multiplies their opacity, and can make their
// buttons and sliders take no presses (greyed) or let presses pass through them altogether.
// Nested groups combine: opacities multiply and any group can switch interaction off.
class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  float alpha = 1.0f;         // 0..1; values outside are clamped when used
  bool interactable = true;   // false: controls inside look greyed and do nothing when pressed
  bool blocksPresses = true;  // false: nothing inside takes presses; they reach what is under
};

}  // namespace engine
