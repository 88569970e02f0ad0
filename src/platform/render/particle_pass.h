#pragma once

#include <vector>

#include "platform/render/gl.h"
#include "platform/render/shader_program.h"

namespace engine {

class Camera;
class ParticleSystem;

// Draws each particle system in one instanced call: a quad per particle facing the camera,
// depth-tested against the scene but not writing depth.
class ParticlePass {
 public:
  ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;
  ~ParticlePass();

  // Returns the draw calls made.
  int Draw(const std::vector<const ParticleSystem*>& systems, const Camera& camera);

 private:
  ShaderProgram program_;
  GLint view_ = -1, projection_ = -1, shape_ = -1;
  GLuint vertexArray_ = 0, instances_ = 0;
  std::vector<float> staging_;
};

}  // namespace engine
