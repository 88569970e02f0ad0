/*
 * Draws one triangle into a one-pixel offscreen target while sampling a small anisotropic texture,
 * so the driver meets that kind of filtering before a real frame does. KeptBindings reads the GL
 * bindings when built and puts them back when destroyed; the inner block bounds its life, so the
 * bindings return between the draw and the deletions. The texture's GL copy belongs to the cache,
 * whose entry for it expires when the function returns.
 */
#include "platform/render/filter_warm_up.h"

#include <array>
#include <memory>
#include <vector>

#include "platform/render/gl_buffers.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/shader_program.h"
#include "platform/render/shader_sources.h"

namespace engine {

namespace {

// The bindings the warm-up changes, put back as they were.
class KeptBindings {
 public:
  KeptBindings() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit_);
    // GL_TEXTURE_BINDING_2D answers for the active unit, so the caller's unit is saved first and
    // unit 0 selected before its texture is read.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
    glGetIntegerv(GL_VIEWPORT, viewport_.data());
  }
  KeptBindings(const KeptBindings&) = delete;
  KeptBindings& operator=(const KeptBindings&) = delete;
  ~KeptBindings() {
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    // Unit 0 is still active here; were the caller's unit selected first, this texture would land
    // on that one instead.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
    glActiveTexture(static_cast<GLenum>(unit_));
    glBindVertexArray(static_cast<GLuint>(vertexArray_));
    glUseProgram(static_cast<GLuint>(program_));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer_));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
  }

 private:
  GLint framebuffer_ = 0, renderbuffer_ = 0, program_ = 0, vertexArray_ = 0, unit_ = 0,
        texture_ = 0;
  std::array<GLint, 4> viewport_{};
};

}  // namespace

void WarmTextureFiltering(GpuCache& cache) {
  if (!cache.filtersAnisotropically()) return;
  // Uploaded as a floor's texture is, so the driver sees the same kind of texture.
  constexpr int kSize = 4;
  const auto texture = std::make_shared<const Texture>(
      kSize, kSize, std::vector<uint8_t>(kSize * kSize * 4, 255),
      TextureSampling{.repeat = true, .mipmaps = true, .anisotropic = true});
  const ShaderProgram program(shaders::kFilterWarmUpVertex, shaders::kFilterWarmUpFragment,
                              "filter warm-up");
  GLuint color = 0, framebuffer = 0, vertexArray = 0;
  {
    const KeptBindings kept;
    // Uploading binds the texture to the active unit, so this must come after the old bindings are
    // read.
    const GLuint sampled = cache.TextureFor(texture.get());
    color = MakeRenderbuffer(GL_RGBA8, {1, 1}, 0);
    framebuffer = MakeFramebuffer(color, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glUseProgram(program.id());
    glBindTexture(GL_TEXTURE_2D, sampled);
    glUniform1i(program.Location("uTexture"), 0);
    glViewport(0, 0, 1, 1);
    // The new vertex array has no attributes enabled, so the three corners read no vertex buffer.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Set off now; nothing waits for it.
    glFlush();
  }
  // Deleted once the bindings are back: deleting a bound object would unbind it.
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &color);
}

}  // namespace engine
