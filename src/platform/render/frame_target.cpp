/*
 * Owns the framebuffers the 3D view is drawn into and copies the result to the window. Configure
 * rebuilds them when a setting changes, Bind directs drawing to scene_, and Present blits the view
 * out, by way of resolve_ when it is multisampled. A scene_ of 0 both means nothing is offscreen
 * and is GL's name for the window's framebuffer, so Bind needs no special case.
 */
#include "platform/render/frame_target.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl_buffers.h"

namespace engine {

void FrameTarget::Release() {
  glDeleteFramebuffers(1, &scene_);
  glDeleteFramebuffers(1, &resolve_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteRenderbuffers(1, &resolved_);
  scene_ = resolve_ = color_ = depth_ = resolved_ = 0;
}

void FrameTarget::Configure(const glm::ivec2& windowSize, const glm::ivec2& frameSize, float scale,
                            int samples) {
  GLint most = 0;
  if (samples > 0) glGetIntegerv(GL_MAX_SAMPLES, &most);
  samples = std::clamp(samples, 0, static_cast<int>(most));
  scale = std::clamp(scale, 0.25f, 1.0f);
  // Compared after clamping: a scale of 2 is stored as 1 and matches again next time, instead of
  // rebuilding on each call.
  if (windowSize == window_ && frameSize == frame_ && scale == scale_ && samples == samples_)
    return;
  Release();
  window_ = windowSize;
  frame_ = frameSize;
  scale_ = scale;
  samples_ = samples;
  // For example 1279 x 719 at 0.75 gives 959 x 539; an empty frame still gets one pixel.
  size_ = glm::max(glm::ivec2(glm::round(glm::vec2(frameSize) * scale)), glm::ivec2(1));
  if (size_ == windowSize && samples == 0) return;
  color_ = MakeRenderbuffer(GL_RGBA8, size_, samples);
  depth_ = MakeRenderbuffer(GL_DEPTH24_STENCIL8, size_, samples);
  scene_ = MakeFramebuffer(color_, depth_);
  // A multisampled view resolves at its own size first: GLES cannot resolve and scale at once.
  if (samples > 0) {
    resolved_ = MakeRenderbuffer(GL_RGBA8, size_, 0);
    resolve_ = MakeFramebuffer(resolved_, 0);
  }
}

void FrameTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, scene_);
}

void FrameTarget::Present() const {
  if (!offscreen()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  GLuint source = scene_;
  if (resolve_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    source = resolve_;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window_.x, window_.y, GL_COLOR_BUFFER_BIT,
                    size_ == window_ ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
