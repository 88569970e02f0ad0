#pragma once

#include <string>

#include "platform/render/gl.h"

namespace engine {

// A linked vertex + fragment program. Throws std::runtime_error with the driver's log when a
// shader does not compile or link.
class ShaderProgram {
 public:
  ShaderProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  GLuint id() const { return program_; }
  GLint Location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }

 private:
  GLuint program_ = 0;
};

}  // namespace engine
