#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/ui/widget.h"

namespace engine {

// A text label laid out in its box. Lines break at '\n', and at word ends when `wrap` is set.
class Text : public Behaviour<Text, Widget> {
 public:
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };

  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 64.0f;  // reference units: the height of one line
  glm::vec4 color{1.0f};
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool bold = true;
  bool wrap = false;
  // Draws smaller rather than spill out of the box.
  bool shrinkToFit = true;
  // A drop shadow and an outline keep light text readable over a busy 3D view.
  bool shadow = false;
  glm::vec4 shadowColor{0.02f, 0.0f, 0.1f, 0.55f};
  glm::vec2 shadowOffset{0.0f, -5.0f};  // reference units, y up
  float outline = 0.0f;                 // reference units; 0 = none
  glm::vec4 outlineColor{0.05f, 0.03f, 0.15f, 1.0f};

  void Paint(UiPainter& painter, const UiBox& box) const override;
};

}  // namespace engine
