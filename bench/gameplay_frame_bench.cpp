// Frame time and draw calls of the real game: level 0 of GamePlay2 (court, hoop, ball, the
// whole HUD) at 540x960, per quality level, with the autoplayer shooting so balls fly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "global/pref_keys.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"
#include "platform/render/windowed_run.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "tools/autoplayer.h"
#include "window_bench.h"

namespace {

engine::SceneCatalog ShippedScenes() {
  auto scenes = engine::SceneCatalog::Load(engine::ScenesDir());
  if (!scenes) throw std::runtime_error(scenes.error());
  return std::move(*scenes);
}

struct Game {
  std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding binding{*store};
  engine::ClipLibrary clips;
  engine::SceneCatalog scenes = ShippedScenes();
  scenes::GameRuntime runtime{std::make_unique<engine::SilentAudioDevice>(), clips, scenes};
  engine::WindowedRun window{runtime.engine, runtime.screen, runtime.pointer,
                             engine::WindowOptions{.vsync = false}};

  Game() {
    window.renderer().AddOverlay(runtime.ui);
    engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
    runtime.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
    runtime.engine.LoadScene("GamePlay2");
  }
  ~Game() { window.renderer().RemoveOverlay(runtime.ui); }
};

Game* game = nullptr;

void BM_GameplayFrame(benchmark::State& state) {
  game->runtime.quality.SetLevel(static_cast<int>(state.range(0)));
  for (int i = 0; i < 30; ++i) game->runtime.Step(1.0f / 60);  // uploads, shaders
  MeasureFrames(
      state, [] { game->runtime.Step(1.0f / 60); },
      [] { return game->window.renderer().drawCalls(); });
}
BENCHMARK(BM_GameplayFrame)
    ->DenseRange(0, engine::GraphicsQuality::kLevels - 1)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, [] {
    engine::Log::SetEcho(false);
    auto g = std::make_unique<Game>();
    game = g.get();
    return g;
  });
}
