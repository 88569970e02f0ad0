#pragma once

// The one place the renderer pulls in GL: OpenGL ES 3.0 only, so the same code runs on phones.
#include <GLES3/gl3.h>
