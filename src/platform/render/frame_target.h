#pragma once

#include <glm/glm.hpp>

#include "platform/render/gl.h"

namespace engine {

// Where the 3D view is drawn. A frame of the window's size at full scale without multisampling
// is the window itself; otherwise an offscreen framebuffer (multisampled, or smaller than the
// window) that Present resolves and stretches into the window.
class FrameTarget {
 public:
  FrameTarget() = default;
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;
  ~FrameTarget() { Release(); }

  // Cheap when nothing changed.
  // The view is `frameSize` (the rendering resolution) times `scale` (the quality's share).
  void Configure(const glm::ivec2& windowSize, const glm::ivec2& frameSize, float scale,
                 int samples);
  bool offscreen() const { return scene_ != 0; }
  // Pixels of the 3D view.
  glm::ivec2 size() const { return size_; }

  void Bind() const;
  // Copies the 3D view into the window's framebuffer, which is left bound.
  void Present() const;

 private:
  void Release();

  glm::ivec2 window_{0}, frame_{0}, size_{0};
  float scale_ = 1;
  int samples_ = 0;
  GLuint scene_ = 0, resolve_ = 0;
  GLuint color_ = 0, depth_ = 0, resolved_ = 0;
};

}  // namespace engine
