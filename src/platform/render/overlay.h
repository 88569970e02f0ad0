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

}  // namespace engine
