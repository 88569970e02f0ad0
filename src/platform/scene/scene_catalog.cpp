#include "platform/scene/scene_catalog.h"

#include <optional>

#include "platform/core/data_file.h"
#include "platform/core/engine.h"
#include "platform/core/worker_pool.h"
#include "platform/scene/json.h"
#include "platform/scene/scene_assets.h"
#include "platform/scene/scene_builder.h"

namespace engine {

namespace {

constexpr const char* kListFile = "scenes.json";

Result<std::vector<std::string>> ReadList(const std::filesystem::path& dir) {
  const Result<std::string> text = ReadDataFile(dir, kListFile, SceneDocument::kMaxFileBytes);
  if (!text) return Fail(std::string(kListFile) + ": " + text.error());
  auto parsed = ParseJson(*text, kListFile);
  if (!parsed) return Fail(parsed.error());
  const Json& list = *parsed;
  const Json* scenes = list.is_object() && list.contains("scenes") ? &list.at("scenes") : nullptr;
  if (!scenes || !scenes->is_array() || scenes->empty() || list.size() != 1)
    return Fail(std::string(kListFile) + ": expected {\"scenes\": [NAME, ...]}");
  std::vector<std::string> names;
  for (const Json& n : *scenes) {
    if (!n.is_string() || n.get<std::string>().empty())
      return Fail(std::string(kListFile) + ": scenes: expected names");
    // Scene NAME is the file NAME.json of the scene folder, never one found from there.
    if (!NamesAFileInside(n.get<std::string>()))
      return Fail(std::string(kListFile) + ": scene \"" + n.get<std::string>() +
                  "\" is not a path inside the scene folder");
    for (const std::string& known : names)
      if (known == n.get<std::string>())
        return Fail(std::string(kListFile) + ": scene " + known + " is listed twice");
    names.push_back(n.get<std::string>());
  }
  return names;
}

}  // namespace

SceneCatalog SceneCatalog::ReadAll(const std::filesystem::path& dir,
                                   std::vector<std::string>& errors) {
  SceneCatalog catalog;
  catalog.dir_ = dir;
  auto names = ReadList(dir);
  if (!names) {
    errors.push_back(names.error());
    return catalog;
  }
  // The files are read side by side: reading them is most of what a start does before its
  // first frame.
  std::vector<std::optional<Result<SceneDocument>>> read(names->size());
  // Each call writes only its own slot, so the vector needs no lock. Every slot must be filled
  // when ForEach returns, because the loop below dereferences them all.
  WorkerPool::Shared().ForEach(
      read.size(), [&](size_t i) { read[i] = SceneDocument::Load(dir, (*names)[i] + ".json"); });
  // Gathering by index keeps scenes and errors in list order, whichever file finished first.
  for (size_t i = 0; i < read.size(); ++i) {
    Result<SceneDocument>& document = *read[i];
    if (document) {
      catalog.scenes_.push_back({(*names)[i], std::move(*document)});
    } else {
      errors.push_back(document.error());
    }
  }
  return catalog;
}

Result<SceneCatalog> SceneCatalog::Load(const std::filesystem::path& dir) {
  std::vector<std::string> errors;
  SceneCatalog catalog = ReadAll(dir, errors);
  if (!errors.empty()) return Fail(errors.front());
  return catalog;
}

std::vector<std::string> SceneCatalog::Check(const ComponentRegistry& registry) const {
  std::vector<std::string> errors;
  SceneAssets assets = SceneAssets::CheckOnly();
  // BuildScene puts the faults in `errors`, so the status of AddObjects can be dropped and a
  // broken scene does not keep the next from being checked.
  for (const Scene& scene : scenes_) {
    // A scratch engine, so nothing of the game's own is touched; nothing in it is activated.
    // One a scene, so a start never holds every scene's objects at once.
    Engine scratch;
    (void)scratch.AddObjects(
        [&](Engine& e) { return BuildScene(e, scene.document, registry, assets, &errors); }, false);
  }
  return errors;
}

SceneList SceneCatalog::MakeSceneList(const ComponentRegistry& registry,
                                      SceneAssets& assets) const {
  SceneList list;
  for (const Scene& scene : scenes_) {
    // Each callback captures its own SceneDocument, a handle on a shared parsed tree, so the list
    // does not depend on the catalog staying alive.
    list.Add(
        scene.name,
        [document = scene.document, &registry, &assets](Engine& e) {
          return BuildScene(e, document, registry, assets);
        },
        [document = scene.document, &registry, &assets] {
          if (!assets.prepareTextures) return;
          // A check-only build of the scene names its textures; they start painting now.
          std::vector<TextureRecipe> asked;
          SceneAssets noting = SceneAssets::Noting(asked);
          Engine scratch;
          (void)scratch.AddObjects(
              [&](Engine& e) { return BuildScene(e, document, registry, noting); }, false);
          // The result is dropped because the call is made for its effect. A fault of the
          // check-only build is dropped as well: the build callback meets the same document and
          // returns it.
          for (const TextureRecipe& recipe : asked) assets.TextureFor(recipe);
        });
  }
  return list;
}

}  // namespace engine
