/*
 * Makes the renderbuffers and framebuffers for offscreen drawing; the caller owns the returned
 * names and deletes them.
 */
#include "platform/render/gl_buffers.h"

#include <stdexcept>

namespace engine {

GLuint MakeRenderbuffer(GLenum format, const glm::ivec2& size, int samples) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  // With 0 samples this allocates the same storage as glRenderbufferStorage would.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  return id;
}

GLuint MakeFramebuffer(GLuint color, GLuint depth) {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  // Attached as depth and stencil at once, so the buffer's format must hold both.
  if (depth)
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) throw std::runtime_error("offscreen framebuffer is incomplete");
  return id;
}

}  // namespace engine
