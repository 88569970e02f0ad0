#pragma once

#include <glm/glm.hpp>

#include "platform/render/gl.h"

namespace engine {

// A renderbuffer of `format` and `size`, multisampled when `samples` > 0; left bound.
GLuint MakeRenderbuffer(GLenum format, const glm::ivec2& size, int samples);
// A framebuffer drawing into the `color` renderbuffer and, when not 0, the `depth` one; left
// unbound. Throws when the driver cannot draw into that pair.
GLuint MakeFramebuffer(GLuint color, GLuint depth);

}  // namespace engine
