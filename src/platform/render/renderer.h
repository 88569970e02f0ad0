#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/core/system.h"
#include "platform/render/graphics_quality.h"

namespace engine {

class Camera;
class Engine;
class Overlay;
class Texture;
class Window;

// Draws each frame at the end of it: the first enabled camera's view of every visible mesh
// renderer (lit by the first enabled directional light and ambient light, with shadows at
// the higher quality levels) and particle system, then the 2D overlays, then swaps the window.
// Reads the quality level from the GraphicsQuality service each frame, its own default level
// without one.
class Renderer : public System {
 public:
  Renderer(Engine& engine, Window& window);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() override;

  // Overlays draw in ascending overlayOrder(); each must be removed before it goes away.
  void AddOverlay(Overlay& overlay);
  void RemoveOverlay(Overlay& overlay);

  // Asked during a frame (by a hook, a system's BeginFrame, a script command), the shot is
  // taken once that frame is drawn: true says it is queued, and a failure to write shows as
  // an error line. Asked between frames, the current state is drawn and saved at once, and
  // the result tells.
  bool SaveScreenshot(const std::filesystem::path& png);

  // What an overlay's draw list names `texture` by (Dear ImGui's texture id: the GL texture),
  // uploaded the first time it is asked for. Only while the overlays draw, in the GL context.
  std::uintptr_t OverlayTexture(const Texture& texture);

  // Draw calls of the last frame drawn: shadow, scene, particle and overlay draws.
  int drawCalls() const { return drawCalls_; }
  // Frames drawn and shown so far.
  unsigned long long framesDrawn() const { return framesDrawn_; }
  // Pixels of the 3D view last drawn: the rendering resolution times the quality's scale.
  glm::ivec2 viewSize() const;

  // Shadows reach this far from the camera, in metres.
  float shadowDistance = 20.0f;

  void EndFrame() override;

 private:
  struct Passes;
  void Draw();
  int DrawScene(const Camera& camera, const QualitySettings& quality);
  const GraphicsQuality& quality() const;

  Engine& engine_;
  Window& window_;
  std::unique_ptr<Passes> passes_;
  GraphicsQuality defaultQuality_;
  std::vector<std::filesystem::path> pendingShots_;
  int drawCalls_ = 0;
  unsigned long long framesDrawn_ = 0;
  unsigned long long lastFrameDrawn_ = 0;  // the engine's frame count when it was drawn
  unsigned long long scenesSeen_ = 0;      // the engine's scene loads when it last drew
};

}  // namespace engine
