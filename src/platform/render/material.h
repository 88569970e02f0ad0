#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/render/texture.h"

namespace engine {

// How a surface looks. Shared between renderers through shared_ptr<Material>, so a change
// (a new ball texture) shows on every object that uses it; copy it to change one alone.
struct Material {
  glm::vec4 baseColor{1.0f};  // sRGB; alpha is the opacity of transparent materials
  std::shared_ptr<const Texture> mainTexture{};
  // Multiplied in at twice its value, so mid grey leaves the main color as it is.
  std::shared_ptr<const Texture> detailTexture{};
  glm::vec2 tiling{1.0f};
  glm::vec2 detailTiling{1.0f};
  float specular = 0.25f;  // strength of the highlight
  float shininess = 32.0f;
  glm::vec3 emissive{0.0f};  // added light, linear; black for none
  // Alpha blended after the opaque objects, back to front, without depth writes.
  bool transparent = false;
  // Both faces drawn and lit (a net seen through itself).
  bool doubleSided = false;

  void SetMainTexture(std::shared_ptr<const Texture> texture) { mainTexture = std::move(texture); }
  void SetDetailTexture(std::shared_ptr<const Texture> texture) {
    detailTexture = std::move(texture);
  }
};

}  // namespace engine
