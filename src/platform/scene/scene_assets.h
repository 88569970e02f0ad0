#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/render/mesh.h"
#include "platform/render/texture_cache.h"

namespace engine {

class AudioClip;
class ClipLibrary;
class MeshCache;

// Where a scene's meshes, textures and clips come from. A check makes nothing: it only sees
// that every reference names something that exists, so checking every scene stays quick.
class SceneAssets {
 public:
  SceneAssets(MeshCache& meshes, TextureCache& textures, const ClipLibrary* clips)
      : meshes_(&meshes), textures_(&textures), clips_(clips) {}
  // Textures named by a scene start painting on the worker pool as the scene is read, so they
  // are ready by its first frame; off (a headless run), they are painted only if read.
  bool prepareTextures = false;
  static SceneAssets CheckOnly() { return SceneAssets(); }
  // A check that also notes every texture asked for, in `asked`.
  static SceneAssets Noting(std::vector<TextureRecipe>& asked) {
    SceneAssets assets;
    assets.asked_ = &asked;
    return assets;
  }

  std::shared_ptr<const engine::Mesh> MeshFor(const MeshShape& shape);
  std::shared_ptr<const engine::Texture> TextureFor(const TextureRecipe& wanted);
  Result<std::shared_ptr<const AudioClip>> ClipFor(std::string_view name);

 private:
  SceneAssets() = default;
  MeshCache* meshes_ = nullptr;
  TextureCache* textures_ = nullptr;
  const ClipLibrary* clips_ = nullptr;
  std::vector<TextureRecipe>* asked_ = nullptr;
};

}  // namespace engine
