#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ray.h"

namespace engine {

// A perspective camera looking along its object's forward axis. Screen points are pixels with
// the origin at the bottom-left of the screen.
class Camera : public Behaviour<Camera> {
 public:
  static constexpr int kLayerCount = 32;

  float fieldOfView = 60.0f;  // vertical, degrees
  // On a screen narrower than this aspect (width over height) the view widens to keep the
  // width it has at this aspect, so a portrait scene shows all it shows at 9:16 on a taller
  // phone; 0 keeps the vertical field of view whatever the shape.
  float keepWidthBelowAspect = 0.0f;
  // Moves the picture up the screen by this share of its height (a shifted lens): what lies
  // low in the view comes clear of the bottom edge while every ray keeps its direction, so a
  // screen point over a world point still finds that point.
  float lensShiftY = 0.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  // Per render layer: objects on the layer are not drawn beyond this distance; 0 = farClip.
  std::array<float, kLayerCount> layerCullDistances{};
  glm::vec4 clearColor{0.08f, 0.09f, 0.12f, 1.0f};

  // Pixel viewport: x, y, width, height. Zero width or height means the whole screen.
  glm::vec4 pixelRect{0.0f};
  glm::vec4 Viewport() const;
  float aspect() const;
  // The vertical field of view in use, in degrees: `fieldOfView`, widened on narrow screens.
  float VerticalFieldOfView() const;

  glm::mat4 View() const;
  glm::mat4 Projection() const;

  // A ray from the near plane through the screen point.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  // The world point under the screen point at `depth` along the forward axis.
  glm::vec3 ScreenToWorldPoint(const glm::vec2& screen, float depth) const;
  // Screen pixels of a world point; z is its depth along the forward axis.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // How far objects on `layer` are drawn.
  float CullDistance(int layer) const;

 private:
  // Camera-frame direction (x right, y up, z forward) of a screen point, with z = 1.
  glm::vec3 FrameDirection(const glm::vec2& screen) const;
  // The same as aspect() and VerticalFieldOfView() for a viewport already found: the frame asks
  // for screen points of world points, and finding the viewport asks the screen service.
  static float AspectOf(const glm::vec4& viewport);
  float VerticalFieldOfViewAt(float aspect) const;
};

}  // namespace engine
