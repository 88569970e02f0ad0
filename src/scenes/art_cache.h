#pragma once

#include <map>
#include <memory>

#include "platform/render/procedural_textures.h"
#include "platform/render/texture.h"

namespace scenes {

// Painted textures are costly to make, so each is made once a run and shared by every scene
// that shows it. The app provides one as a service; a scene kit without it keeps its own.
class ArtCache {
 public:
  using TexturePtr = std::shared_ptr<const engine::Texture>;

  TexturePtr Court(int lookIndex, const engine::CourtColors& colors);
  TexturePtr Backboard();
  TexturePtr Net();
  TexturePtr Basketball();

 private:
  std::map<int, TexturePtr> courts_;
  TexturePtr backboard_, net_, basketball_;
};

}  // namespace scenes
