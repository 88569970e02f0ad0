#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

struct TextureSampling {
  bool repeat = true;   // wrap, else clamp to the edge
  bool mipmaps = true;  // trilinear minification
  // Sharp at glancing angles (a floor running off into the distance), where the GPU offers
  // it. Software renderers filter it texel by texel at many times the cost of trilinear, so
  // only surfaces that are mostly seen edge-on ask for it.
  bool anisotropic = false;
};

// RGBA8 pixels built in code, in the sRGB color space (alpha linear). Row 0 is v = 0, the
// bottom of the image, as GL samples it. Immutable; share it through shared_ptr<const Texture>.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  Texture(int width, int height, std::vector<uint8_t> rgba, TextureSampling sampling = {});

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  TextureSampling sampling() const { return sampling_; }
  glm::u8vec4 Pixel(int x, int y) const;

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  TextureSampling sampling_;
};

}  // namespace engine
