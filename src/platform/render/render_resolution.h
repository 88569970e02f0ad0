#pragma once

#include <glm/glm.hpp>

namespace engine {

// The game's rendering resolution, as a phone's screen resolution: the 3D view is drawn into a
// frame of this size and scaled to the window, so a smaller one really costs less. In
// full-screen mode the frame fills the window (the window itself goes full screen only when
// the program is told so). Main provides one in every run; the renderer reads it each frame.
class RenderResolution {
 public:
  // Width and height are kept as given; FrameFor bounds them.
  void Set(int width, int height, bool fullScreen) {
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
  }
  void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }

  int width() const { return width_; }
  int height() const { return height_; }
  bool fullScreen() const { return fullScreen_; }

  // The frame drawn for a window of `window` pixels: the window's size in full-screen mode or
  // before a size is set, else the set size within 1 pixel and the window's size.
  glm::ivec2 FrameFor(const glm::ivec2& window) const {
    if (fullScreen_ || width_ <= 0 || height_ <= 0) return window;
    return glm::clamp(glm::ivec2(width_, height_), glm::ivec2(1), glm::max(window, glm::ivec2(1)));
  }

 private:
  int width_ = 0, height_ = 0;
  bool fullScreen_ = true;
};

}  // namespace engine
