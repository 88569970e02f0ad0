// Headless autoplay: how many seconds of game time a wall-clock second of the frame loop
// simulates, in mode 0 (GamePlay1, every level timed) and mode 1 (GamePlay2); and the reload of
// a level that the loop does at every Next.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "global/pref_keys.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "tools/autoplayer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_Autoplay(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const double gameSeconds = static_cast<double>(state.range(1));
  engine::ClipLibrary clips;
  const auto scenes = engine::SceneCatalog::Load(engine::ScenesDir());
  if (!scenes) throw std::runtime_error(scenes.error());
  for (auto _ : state) {
    auto store = engine::PreferenceStore::InMemory();
    engine::Prefs::Binding binding(*store);
    engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, mode);
    scenes::GameRuntime game(std::make_unique<engine::SilentAudioDevice>(), clips, *scenes);
    game.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
    // The start (the runtime, the first scene's build and its painted textures) is the start-up
    // benchmark's; this one times the loop, with every later load of a level in it.
    game.engine.LoadScene("GamePlay" + std::to_string(mode + 1));
    const auto start = std::chrono::steady_clock::now();
    while (game.engine.time().unscaledTime < gameSeconds) game.Step(kFrame);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(
      gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Autoplay)
    ->ArgNames({"mode", "game_s"})
    ->Args({0, 600})
    ->Args({1, 600})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// A level's load as Next and Restart do it: the gameplay scene destroyed and built again from
// its document, and its first frame (a timed mode loads one every 15 game seconds or so).
void BM_LevelReload(benchmark::State& state) {
  engine::ClipLibrary clips;
  const auto scenes = engine::SceneCatalog::Load(engine::ScenesDir());
  if (!scenes) throw std::runtime_error(scenes.error());
  auto store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding binding(*store);
  engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 0);
  scenes::GameRuntime game(std::make_unique<engine::SilentAudioDevice>(), clips, *scenes);
  game.engine.LoadScene("GamePlay1");
  game.Step(kFrame);
  for (auto _ : state) {
    game.engine.LoadScene("GamePlay1");
    game.Step(kFrame);
  }
}
BENCHMARK(BM_LevelReload)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
