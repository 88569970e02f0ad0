#include "platform/render/texture_cache.h"

namespace engine {

namespace {

std::shared_ptr<const Texture> Paint(const TextureSpec& spec) {
  switch (spec.kind) {
    case TextureSpec::Kind::Backboard:
      return spec.size ? ProceduralTextures::Backboard(spec.size) : ProceduralTextures::Backboard();
    case TextureSpec::Kind::Net:
      return spec.size ? ProceduralTextures::Net(spec.size) : ProceduralTextures::Net();
    case TextureSpec::Kind::Court:
      return spec.size ? ProceduralTextures::CourtFloor(spec.court, spec.size)
                       : ProceduralTextures::CourtFloor(spec.court);
    case TextureSpec::Kind::Basketball:
      break;
  }
  return spec.size ? ProceduralTextures::Basketball({}, spec.size)
                   : ProceduralTextures::Basketball();
}

}  // namespace

std::shared_ptr<const Texture> TextureCache::Get(const TextureSpec& spec) {
  for (const auto& [s, texture] : textures_)
    if (s == spec) return texture;
  textures_.emplace_back(spec, Paint(spec));
  return textures_.back().second;
}

}  // namespace engine
