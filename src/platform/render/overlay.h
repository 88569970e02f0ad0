#pragma once

#include <glm/glm.hpp>

struct ImDrawList;

namespace engine {

// Something drawn in 2D over the 3D view each frame (the UI, ad stand-ins), in window pixels
// with the origin at the top-left, as Dear ImGui draws.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void DrawOverlay(ImDrawList& list, const glm::vec2& windowSize) = 0;
  // Lower orders draw first (under higher ones).
  virtual int overlayOrder() const { return 0; }
};

// The fonts the window loads into Dear ImGui's atlas: indices into ImGui::GetIO().Fonts->Fonts
// and the pixel sizes they were rasterised at (draw them at other sizes with AddText's size).
struct OverlayFonts {
  static constexpr int kBold = 0;  // DejaVu Sans Bold
  static constexpr float kBoldSize = 64.0f;
  static constexpr int kRegular = 1;  // DejaVu Sans
  static constexpr float kRegularSize = 48.0f;
};

}  // namespace engine
