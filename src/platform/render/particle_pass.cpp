/*
 * Uploads each system's particles as per-instance data and draws them as four-vertex strips. The
 * constructor records the attribute layout in the vertex array once. Draw then refills the one
 * instance buffer for each system in turn, by way of staging_, and sets that system's blend and
 * shape before its call. Systems are drawn in the order given, and one with nothing to show is
 * skipped.
 */
#include "platform/render/particle_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/camera.h"
#include "platform/render/particle_instances.h"
#include "platform/render/particle_system.h"
#include "platform/render/shader_sources.h"

namespace engine {

namespace {
constexpr GLsizei kStride = kParticleInstanceFloats * sizeof(float);
}  // namespace

ParticlePass::ParticlePass()
    : program_(shaders::kParticleVertex, shaders::kParticleFragment, "particles") {
  view_ = program_.Location("uView");
  projection_ = program_.Location("uProjection");
  shape_ = program_.Location("uShape");
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const GLint sizes[] = {4, 4, 1};
  size_t offset = 0;
  // The offsets come to 0, 4 and 8 floats, so bytes 0, 16 and 32 of a 36-byte stride. The divisor
  // of 1 advances the attributes once per particle, so all four corners of a quad read the same
  // values.
  for (GLuint i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    glVertexAttribDivisor(i, 1);
    offset += static_cast<size_t>(sizes[i]);
  }
  glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
  glDeleteBuffers(1, &instances_);
  glDeleteVertexArrays(1, &vertexArray_);
}

int ParticlePass::Draw(const std::vector<const ParticleSystem*>& systems, const Camera& camera) {
  if (systems.empty()) return 0;
  glUseProgram(program_.id());
  glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(camera.View()));
  glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(camera.Projection()));
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // With depth writes off, a see-through quad cannot hide another one behind it that is drawn
  // later.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  int calls = 0;
  for (const ParticleSystem* system : systems) {
    staging_.clear();
    const int count = AppendParticleInstances(*system, staging_);
    if (count == 0) continue;
    // Orphaning the buffer each time spares the driver a stall on the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)),
                 staging_.data(), GL_STREAM_DRAW);
    if (system->blend == ParticleBlend::Additive) {
      // Adds the color scaled by its alpha and leaves the framebuffer's own alpha unchanged.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glUniform1i(shape_, static_cast<GLint>(system->shape));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    ++calls;
  }
  glDisable(GL_BLEND);
  // The depth mask also governs glClear, so a later depth clear would do nothing if it stayed off.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  return calls;
}

}  // namespace engine
