#include "scenes/art_cache.h"

namespace scenes {

namespace {
// Half the painter's default: the floor is seen at a slant, and this keeps a first load quick.
constexpr int kCourtTextureSize = 512;
}  // namespace

ArtCache::TexturePtr ArtCache::Court(int lookIndex, const engine::CourtColors& colors) {
  TexturePtr& t = courts_[lookIndex];
  if (!t) t = engine::ProceduralTextures::CourtFloor(colors, kCourtTextureSize);
  return t;
}

ArtCache::TexturePtr ArtCache::Backboard() {
  if (!backboard_) backboard_ = engine::ProceduralTextures::Backboard();
  return backboard_;
}

ArtCache::TexturePtr ArtCache::Net() {
  if (!net_) net_ = engine::ProceduralTextures::Net();
  return net_;
}

ArtCache::TexturePtr ArtCache::Basketball() {
  if (!basketball_) basketball_ = engine::ProceduralTextures::Basketball();
  return basketball_;
}

}  // namespace scenes
