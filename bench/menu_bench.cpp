// The main menu headless: loading its scene (the build, its creation and enable hooks and the
// first frame with its start hooks), and one frame of the menu once it runs.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_document.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

const engine::SceneCatalog& Scenes() {
  static const engine::SceneCatalog scenes = [] {
    auto loaded = engine::SceneCatalog::Load(engine::ScenesDir());
    if (!loaded) throw std::runtime_error(loaded.error());
    return std::move(*loaded);
  }();
  return scenes;
}

// A headless game with a store in memory, in the main menu.
struct Menu {
  std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding binding{*store};
  engine::ClipLibrary& clips;
  scenes::GameRuntime game;

  explicit Menu(engine::ClipLibrary& c)
      : clips(c), game(std::make_unique<engine::SilentAudioDevice>(), clips, Scenes()) {
    engine::Prefs::SetInt("UserConsent", 1);
    engine::Prefs::SetInt("TotalLevelreward", 1250);
    game.screen.width = 540;
    game.screen.height = 960;
  }
};

// The first load of a run also paints the shared textures and builds the meshes; this is every
// later load, as when the player comes home from a level.
void BM_LoadMainMenuScene(benchmark::State& state) {
  engine::ClipLibrary clips;
  Menu menu(clips);
  menu.game.engine.LoadScene("MainMenu");
  menu.game.Step(kFrame);
  for (auto _ : state) {
    menu.game.engine.LoadScene("MainMenu");
    menu.game.Step(kFrame);
  }
  if (menu.game.engine.currentSceneName() != "MainMenu") throw std::runtime_error("no menu");
}
BENCHMARK(BM_LoadMainMenuScene)->Unit(benchmark::kMillisecond);

// The same with the file read, parsed and its templates and includes expanded each time.
void BM_LoadMainMenuSceneFromFile(benchmark::State& state) {
  engine::ClipLibrary clips;
  Menu menu(clips);
  menu.game.engine.LoadScene("MainMenu");
  menu.game.Step(kFrame);
  for (auto _ : state) {
    const auto document = engine::SceneDocument::Load(engine::ScenesDir(), "MainMenu.json");
    if (!document) throw std::runtime_error(document.error());
    std::vector<engine::GameObject*> roots;
    for (const auto& o : menu.game.engine.objects())
      if (!o->parent()) roots.push_back(o.get());
    for (engine::GameObject* root : roots) menu.game.engine.Destroy(*root);
    if (!menu.game.engine.AddObjects([&](engine::Engine& e) {
          return engine::BuildScene(e, *document, menu.game.registry, menu.game.assets);
        }))
      throw std::runtime_error("MainMenu did not build");
    menu.game.Step(kFrame);
  }
}
BENCHMARK(BM_LoadMainMenuSceneFromFile)->Unit(benchmark::kMillisecond);

void BM_MenuFrameHeadless(benchmark::State& state) {
  engine::ClipLibrary clips;
  Menu menu(clips);
  menu.game.engine.LoadScene("MainMenu");
  for (int i = 0; i < 60; ++i) menu.game.Step(kFrame);
  for (auto _ : state) menu.game.Step(kFrame);
  if (menu.game.engine.currentSceneName() != "MainMenu") throw std::runtime_error("menu left");
}
BENCHMARK(BM_MenuFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
