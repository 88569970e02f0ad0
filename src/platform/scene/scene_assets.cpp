/*
 * Hands out meshes, textures and clips from the caches it was given, or null for those it lacks.
 */
#include "platform/scene/scene_assets.h"

#include "platform/audio/clip_library.h"
#include "platform/render/mesh_cache.h"

namespace engine {

std::shared_ptr<const Mesh> SceneAssets::MeshFor(const MeshShape& shape) {
  return meshes_ ? meshes_->Get(shape) : nullptr;
}

std::shared_ptr<const Texture> SceneAssets::TextureFor(const TextureRecipe& wanted) {
  // Noted before the cache test, so a check without caches still collects recipes, repeats
  // included.
  if (asked_) asked_->push_back(wanted);
  if (!textures_) return nullptr;
  std::shared_ptr<const Texture> texture = textures_->Get(wanted);
  if (prepareTextures) texture->Prepare();
  return texture;
}

Result<std::shared_ptr<const AudioClip>> SceneAssets::ClipFor(std::string_view name) {
  // Tested even without a library: an unknown name fails, while a known one succeeds with null.
  if (!ClipLibrary::Knows(name)) return Fail("no clip named \"" + std::string(name) + "\"");
  if (!clips_) return std::shared_ptr<const AudioClip>();
  return clips_->Get(name);
}

}  // namespace engine
