/*
 * Hands out one shared texture per distinct recipe, searching those already made before building
 * another. With a disk cache set, the new texture is wrapped in a second one whose painter tries
 * the file first and falls back to the original painter. Textures obtained before UseDisk keep
 * their plain form, as the list is searched first.
 */
#include "platform/render/texture_cache.h"

#include <sstream>
#include <utility>

namespace engine {

namespace {

std::shared_ptr<const Texture> Paint(const TextureRecipe& wanted) {
  switch (wanted.kind) {
    case TextureRecipe::Kind::Backboard:
      return wanted.size ? ProceduralTextures::Backboard(wanted.size)
                         : ProceduralTextures::Backboard();
    case TextureRecipe::Kind::Net:
      return wanted.size ? ProceduralTextures::Net(wanted.size) : ProceduralTextures::Net();
    case TextureRecipe::Kind::Court:
      return wanted.size ? ProceduralTextures::CourtFloor(wanted.court, wanted.size)
                         : ProceduralTextures::CourtFloor(wanted.court);
    case TextureRecipe::Kind::Basketball:
      break;
  }
  return wanted.size ? ProceduralTextures::Basketball({}, wanted.size)
                     : ProceduralTextures::Basketball();
}

}  // namespace

// The kind goes in as its number, so reordering the enum changes which files match. A Net of size
// 512 starts the hashed text with "2 512", followed by the twelve color values.
std::string TextureCache::Key(const TextureRecipe& recipe) {
  std::ostringstream text;
  text << static_cast<int>(recipe.kind) << ' ' << recipe.size;
  for (const glm::vec3& c :
       {recipe.court.wood, recipe.court.apron, recipe.court.paint, recipe.court.lines})
    text << ' ' << c.r << ' ' << c.g << ' ' << c.b;
  const std::string settings = text.str();
  std::ostringstream key;
  key << std::hex << Checksum(std::vector<uint8_t>(settings.begin(), settings.end()));
  return key.str();
}

std::shared_ptr<const Texture> TextureCache::Get(const TextureRecipe& wanted) {
  for (const auto& [s, texture] : textures_)
    if (s == wanted) return texture;
  std::shared_ptr<const Texture> painted = Paint(wanted);
  if (disk_) {
    // The painter is asked only when the disk has no sound copy; what it paints is kept.
    painted = std::make_shared<const Texture>(
        painted->width(), painted->height(), painted->sampling(),
        [disk = *disk_, key = Key(wanted), painted] {
          const int w = painted->width(), h = painted->height();
          if (std::optional<std::vector<uint8_t>> kept = disk.Read(key, w, h))
            return std::move(*kept);
          std::vector<uint8_t> rgba = painted->pixels();
          // The copy in `rgba` is enough; the inner texture need not hold the same pixels too.
          painted->ReleasePixels();
          disk.Write(key, w, h, rgba);
          return rgba;
        });
  }
  textures_.emplace_back(wanted, std::move(painted));
  return textures_.back().second;
}

}  // namespace engine
