#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/render/procedural_textures.h"
#include "platform/render/texture.h"

namespace engine {

// Which painted texture, with its settings.
struct TextureSpec {
  enum class Kind { Basketball, Backboard, Net, Court };
  Kind kind = Kind::Basketball;
  CourtColors court;  // Court only
  int size = 0;       // pixels along the longer side; 0: the painter's own default
  bool operator==(const TextureSpec&) const = default;
};

// Painted textures are costly to make, so each is made once a run and shared by every scene
// that shows it.
class TextureCache {
 public:
  std::shared_ptr<const Texture> Get(const TextureSpec& wanted);

 private:
  std::vector<std::pair<TextureSpec, std::shared_ptr<const Texture>>> textures_;
};

}  // namespace engine
