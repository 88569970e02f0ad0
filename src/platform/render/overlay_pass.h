#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Overlay;

// The 2D layer: one Dear ImGui frame a frame, every registered overlay drawing into the
// background draw list in ascending order, rendered over the 3D view.
class OverlayPass {
 public:
  void Add(Overlay& overlay);
  void Remove(Overlay& overlay);

  // Draws into the bound window framebuffer; returns the draw calls made.
  int Draw(const glm::ivec2& windowSize, float deltaSeconds);

 private:
  std::vector<Overlay*> overlays_;
};

}  // namespace engine
