#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/core/scene_list.h"
#include "platform/scene/assets_dir.h"
#include "platform/scene/scene_document.h"

namespace engine {

class ComponentRegistry;
class SceneAssets;

// The game's scenes as data: "scenes.json" in the scene folder names them in load order, and
// scene NAME is the file NAME.json beside it.
class SceneCatalog {
 public:
  struct Scene {
    std::string name;
    SceneDocument document;
  };

  // Reads the list and every scene file; a file that cannot be read or parsed is an error
  // naming it.
  static Result<SceneCatalog> Load(const std::filesystem::path& dir);
  // The same, going on past a bad file: the catalog holds the scenes that could be read, and
  // `errors` gets one line for each that could not.
  static SceneCatalog ReadAll(const std::filesystem::path& dir, std::vector<std::string>& errors);

  // Builds every scene without running a hook or making an asset, and returns every fault
  // found (file, object path and field each), so a broken file shows before anyone plays.
  std::vector<std::string> Check(const ComponentRegistry& registry) const;

  // The engine's scene list: each scene built from its document.
  SceneList MakeSceneList(const ComponentRegistry& registry, SceneAssets& assets) const;

  const std::filesystem::path& dir() const { return dir_; }
  const std::vector<Scene>& scenes() const { return scenes_; }

 private:
  std::filesystem::path dir_;
  std::vector<Scene> scenes_;
};

}  // namespace engine
