#include "platform/render/texture.h"

#include <stdexcept>

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, TextureSampling sampling)
    : width_(width), height_(height), pixels_(std::move(rgba)), sampling_(sampling) {
  if (width <= 0 || height <= 0 ||
      pixels_.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    throw std::invalid_argument("texture pixels do not match its size");
}

glm::u8vec4 Texture::Pixel(int x, int y) const {
  const size_t at =
      (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {pixels_.at(at), pixels_.at(at + 1), pixels_.at(at + 2), pixels_.at(at + 3)};
}

}  // namespace engine
