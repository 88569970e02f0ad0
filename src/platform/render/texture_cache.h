#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/procedural_textures.h"
#include "platform/render/texture.h"
#include "platform/render/texture_disk_cache.h"

namespace engine {

// Which painted texture, with its settings.
struct TextureRecipe {
  enum class Kind { Basketball, Backboard, Net, Court };
  Kind kind = Kind::Basketball;
  CourtColors court;  // Court only
  int size = 0;       // pixels along the longer side; 0: the painter's own default
  bool operator==(const TextureRecipe&) const = default;
};

// Painted textures are costly to make, so each is made once a run and shared by every scene
// that shows it; with a disk cache, once between runs.
class TextureCache {
 public:
  std::shared_ptr<const Texture> Get(const TextureRecipe& wanted);
  // From now on, pixels painted are kept in `disk`, and read from there where they are sound.
  void UseDisk(std::filesystem::path dir) { disk_.emplace(std::move(dir)); }

  // The name of a texture and all its settings, for its file in a disk cache.
  static std::string Key(const TextureRecipe& recipe);

 private:
  std::vector<std::pair<TextureRecipe, std::shared_ptr<const Texture>>> textures_;
  std::optional<TextureDiskCache> disk_;
};

}  // namespace engine
