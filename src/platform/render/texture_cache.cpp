#include "platform/render/texture_cache.h"

namespace engine {

namespace {

std::shared_ptr<const Texture> Paint(const TextureSpec& wanted) {
  switch (wanted.kind) {
    case TextureSpec::Kind::Backboard:
      return wanted.size ? ProceduralTextures::Backboard(wanted.size)
                         : ProceduralTextures::Backboard();
    case TextureSpec::Kind::Net:
      return wanted.size ? ProceduralTextures::Net(wanted.size) : ProceduralTextures::Net();
    case TextureSpec::Kind::Court:
      return wanted.size ? ProceduralTextures::CourtFloor(wanted.court, wanted.size)
                         : ProceduralTextures::CourtFloor(wanted.court);
    case TextureSpec::Kind::Basketball:
      break;
  }
  return wanted.size ? ProceduralTextures::Basketball({}, wanted.size)
                     : ProceduralTextures::Basketball();
}

}  // namespace

std::shared_ptr<const Texture> TextureCache::Get(const TextureSpec& wanted) {
  for (const auto& [s, texture] : textures_)
    if (s == wanted) return texture;
  textures_.emplace_back(wanted, Paint(wanted));
  return textures_.back().second;
}

}  // namespace engine
