#include "platform/render/shadow_map.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace engine {

namespace {
// Casters this far behind the fitted sphere, towards the light, still cast into it.
constexpr float kCasterReach = 30.0f;
}  // namespace

ShadowProjection FitShadow(const glm::vec3& lightDirection, const Camera& camera, float distance,
                           int mapSize) {
  const glm::vec3 eye = camera.transform().position();
  const glm::quat rotation = camera.transform().rotation();
  const float tanY = std::tan(glm::radians(camera.VerticalFieldOfView()) * 0.5f);
  const float tanX = tanY * camera.aspect();
  const float nearZ = camera.nearClip;
  const float farZ = std::max(std::min(distance, camera.farClip), nearZ + 0.01f);
  // A sphere round the slice of view keeps its size as the camera turns: steady shadows.
  glm::vec3 center{0.0f};
  glm::vec3 corners[8];
  int k = 0;
  for (const float z : {nearZ, farZ})
    for (const float sx : {-1.0f, 1.0f})
      for (const float sy : {-1.0f, 1.0f}) {
        // A shifted lens looks further down than up.
        corners[k] =
            eye + rotation * glm::vec3(sx * tanX * z, (sy - 2 * camera.lensShiftY) * tanY * z, z);
        center += corners[k++] / 8.0f;
      }
  float radius = 0;
  for (const glm::vec3& c : corners) radius = std::max(radius, glm::distance(c, center));
  radius = std::ceil(radius * 16.0f) / 16.0f;

  const glm::vec3 dir = glm::normalize(lightDirection);
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 view = glm::lookAt(center - dir * (radius + kCasterReach), center, up);
  // Snap the center to the texel grid in light space.
  const float texel = 2.0f * radius / static_cast<float>(std::max(mapSize, 1));
  const glm::vec4 origin = view * glm::vec4(center, 1.0f);
  const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
  view = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * view;
  const glm::mat4 projection =
      glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterReach);
  const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                              glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  ShadowProjection result;
  result.lightMatrix = projection * view;
  result.shadowMatrix = toTexture * result.lightMatrix;
  result.texelWorldSize = texel;
  return result;
}

void ShadowMap::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  size_ = 0;
}

void ShadowMap::Resize(int size) {
  if (size == size_) return;
  Release();
  if (size <= 0) return;
  size_ = size;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // 16 bits resolve millimetres over the light's reach and cost the rasteriser less to write
  // and to compare than 24.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  // Linear filtering with comparison gives a 2x2 PCF per tap for free.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Release();
    throw std::runtime_error("shadow map framebuffer is incomplete");
  }
}

}  // namespace engine
