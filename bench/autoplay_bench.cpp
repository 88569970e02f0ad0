// Headless autoplay of mode 1: how many seconds of game time a wall-clock second simulates.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "global/pref_keys.h"
#include "tools/autoplayer.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "tools/autoplayer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_AutoplayModeOne(benchmark::State& state) {
  const double gameSeconds = static_cast<double>(state.range(0));
  engine::ClipLibrary clips;
  const auto scenes = engine::SceneCatalog::Load(engine::ScenesDir());
  if (!scenes) throw std::runtime_error(scenes.error());
  for (auto _ : state) {
    auto store = engine::PreferenceStore::InMemory();
    engine::Prefs::Binding binding(*store);
    engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
    scenes::GameRuntime game(std::make_unique<engine::SilentAudioDevice>(), clips, *scenes);
    game.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
    game.engine.LoadScene("GamePlay2");
    while (game.engine.time().unscaledTime < gameSeconds) game.Step(kFrame);
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(
      gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayModeOne)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
