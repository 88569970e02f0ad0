/*
 * Turns the camera's settings and its object's world pose into view and projection matrices, and
 * maps points between screen and world. The viewport's aspect decides the vertical field of view,
 * and the projection and the point mappings build on both. They must agree on the widening and the
 * lens shift, or picked points drift from the drawn picture.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/device/screen.h"

namespace engine {

glm::vec4 Camera::Viewport() const {
  if (pixelRect.z > 0 && pixelRect.w > 0) return pixelRect;
  const Screen* screen = engine().Service<Screen>();
  const Screen fallback;
  const Screen& s = screen ? *screen : fallback;
  return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Camera::AspectOf(const glm::vec4& viewport) {
  return viewport.w > 0 ? viewport.z / viewport.w : 1.0f;
}

float Camera::aspect() const {
  return AspectOf(Viewport());
}

float Camera::VerticalFieldOfView() const {
  return VerticalFieldOfViewAt(aspect());
}

float Camera::VerticalFieldOfViewAt(float a) const {
  if (keepWidthBelowAspect <= 0 || a >= keepWidthBelowAspect || a <= 0) return fieldOfView;
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * keepWidthBelowAspect / a;
  return glm::degrees(2.0f * std::atan(tanHalf));
}

glm::mat4 Camera::View() const {
  // World and camera frames are left-handed (z forward); GL looks down -z.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), transform().position()) *
                          glm::mat4_cast(transform().rotation());
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::Projection() const {
  glm::mat4 projection =
      glm::perspective(glm::radians(VerticalFieldOfView()), aspect(), nearClip, farClip);
  // Clip y gains 2 * shift * w: normalised y moves by twice the share, the screen by the share.
  projection[2][1] -= 2.0f * lensShiftY;
  return projection;
}

glm::vec3 Camera::FrameDirection(const glm::vec2& screen) const {
  const glm::vec4 v = Viewport();
  const float ndcX = 2.0f * (screen.x - v.x) / v.z - 1.0f;
  // Takes back the shift Projection adds: with lensShiftY 0.1, mid-height gives -0.2, the
  // direction an unshifted lens shows at 40% of the height.
  const float ndcY = 2.0f * (screen.y - v.y) / v.w - 1.0f - 2.0f * lensShiftY;
  const float a = AspectOf(v);
  const float tanHalf = std::tan(glm::radians(VerticalFieldOfViewAt(a)) * 0.5f);
  return {ndcX * tanHalf * a, ndcY * tanHalf, 1.0f};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 local = FrameDirection(screen);
  const glm::quat rot = transform().rotation();
  return {transform().position() + rot * (local * nearClip), glm::normalize(rot * local)};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec2& screen, float depth) const {
  return transform().position() + transform().rotation() * (FrameDirection(screen) * depth);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  const glm::vec4 v = Viewport();
  // Avoids dividing by a depth near zero; the viewport's corner comes back with depth 0. A point
  // behind the camera still gets pixels, mirrored, with a negative z that callers must check.
  if (std::abs(local.z) < 1e-6f) return {v.x, v.y, 0.0f};
  const float a = AspectOf(v);
  const float tanHalf = std::tan(glm::radians(VerticalFieldOfViewAt(a)) * 0.5f);
  const float ndcX = local.x / (local.z * tanHalf * a);
  const float ndcY = local.y / (local.z * tanHalf) + 2.0f * lensShiftY;
  return {v.x + (ndcX + 1.0f) * 0.5f * v.z, v.y + (ndcY + 1.0f) * 0.5f * v.w, local.z};
}

float Camera::CullDistance(int layer) const {
  // A layer outside the array has no distance of its own.
  if (layer < 0 || layer >= kLayerCount) return farClip;
  const float d = layerCullDistances[static_cast<size_t>(layer)];
  return d > 0 ? d : farClip;
}

}  // namespace engine
