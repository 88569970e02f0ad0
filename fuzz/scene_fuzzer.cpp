// A scene file as the game reads it: parsed with whatever it includes from the game's scene
// folder, then built with the game's component types into an engine, checking only, as every
// start does before anything runs. Any text gets either a scene or faults that name what is
// wrong, and a build that fails leaves nothing behind.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_assets.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_catalog.h"
#include "platform/scene/scene_document.h"
#include "scenes/component_types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::ComponentRegistry registry = scenes::MakeComponentRegistry();
  static const std::filesystem::path dir = engine::ScenesDir();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto document = engine::SceneDocument::Parse(dir, "fuzz.json", text);
  if (!document) {
    FuzzCheck(!document.error().empty(), "a file that cannot be read gets a reason");
    return 0;
  }
  engine::SceneAssets assets = engine::SceneAssets::CheckOnly();
  engine::Engine engine;
  std::vector<std::string> errors;
  const engine::Status built = engine.AddObjects(
      [&](engine::Engine& e) {
        return engine::BuildScene(e, *document, registry, assets, &errors);
      },
      false);
  FuzzCheck(built.ok() == errors.empty(), "a build fails exactly when it lists a fault");
  if (!built) {
    FuzzCheck(built.error() == errors.front(), "a failed build returns its first fault");
    FuzzCheck(engine.objects().empty(), "a failed build leaves no object behind");
  }
  return 0;
}
