#pragma once

#include <glm/glm.hpp>

#include "platform/render/gl.h"

namespace engine {

class Camera;

// The light's view of the scene for shadows: `lightMatrix` projects world points into the
// depth map's clip space, `shadowMatrix` into its texture space (0 to 1 on every axis).
struct ShadowProjection {
  glm::mat4 lightMatrix{1.0f};
  glm::mat4 shadowMatrix{1.0f};
  float texelWorldSize = 0;  // metres one depth texel covers
};

// Fits an orthographic light view around the camera's view out to `distance`, snapped to
// whole texels so shadow edges do not crawl as the camera moves.
ShadowProjection FitShadow(const glm::vec3& lightDirection, const Camera& camera, float distance,
                           int mapSize);

// A depth texture the light's view is drawn into, sampled with hardware comparison.
class ShadowMap {
 public:
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap() { Release(); }

  // 0 frees it.
  void Resize(int size);
  int size() const { return size_; }
  GLuint texture() const { return texture_; }
  GLuint framebuffer() const { return framebuffer_; }

 private:
  void Release();

  int size_ = 0;
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
};

}  // namespace engine
