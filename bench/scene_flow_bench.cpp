// The frames a player sees across scene loads in a 540x960 window: the menu, the loading scene
// and the gameplay scene it loads behind its bar. Each iteration is a fresh game in a fresh
// window, so every first use (a texture's upload, a shader's first draw) falls inside it as it
// does for a player. Reports the longest frame of the loads, the frame that builds the
// gameplay scene, and the gameplay scene's first and second frames drawn. Needs a display (xvfb-run
// -n N without one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "global/pref_keys.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/render/windowed_run.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "window_bench.h"

namespace {

using Clock = std::chrono::steady_clock;

const engine::SceneCatalog& ShippedScenes() {
  static const engine::SceneCatalog scenes = [] {
    auto loaded = engine::SceneCatalog::Load(engine::ScenesDir());
    if (!loaded) throw std::runtime_error(loaded.error());
    return std::move(*loaded);
  }();
  return scenes;
}

struct Flow {
  double longestMs = 0;
  double loadMs = 0;  // the frame that builds the gameplay scene
  double firstGameplayMs = 0;
  double secondGameplayMs = 0;
};

// The menu, then the loading scene, which loads mode 1's gameplay scene behind its bar.
Flow RunFlow() {
  auto store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding binding{*store};
  engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  engine::ClipLibrary clips;
  clips.Prepare();
  engine::DeviceSettings device;
  device.windowed = true;
  scenes::GameRuntime runtime{std::make_unique<engine::SilentAudioDevice>(), clips, ShippedScenes(),
                              device};
  engine::WindowedRun window{runtime.engine, runtime.screen, runtime.pointer,
                             engine::WindowOptions{.vsync = false}};
  window.renderer().AddOverlay(runtime.ui);
  Flow flow;
  auto frame = [&] {
    const auto start = Clock::now();
    runtime.Step(1.0f / 60.0f);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  runtime.engine.LoadScene("MainMenu");
  // The menu's own first frames are a start, not a load: the load measured is the next one.
  for (int i = 0; i < 60; ++i) frame();
  runtime.engine.LoadScene("Loading");
  int gameplayFrames = -1;
  for (int i = 0; i < 60 * 20 && gameplayFrames < 120; ++i) {
    const unsigned long long drawn = window.renderer().framesDrawn();
    const bool wasGameplay = runtime.engine.currentSceneName() == "GamePlay2";
    const double ms = frame();
    flow.longestMs = std::max(flow.longestMs, ms);
    // The frame that builds the scene is not drawn; counted from the first one that is.
    if (!wasGameplay && runtime.engine.currentSceneName() == "GamePlay2") flow.loadMs = ms;
    if (wasGameplay && gameplayFrames < 0 && window.renderer().framesDrawn() > drawn)
      gameplayFrames = 0;
    if (gameplayFrames < 0) continue;
    if (gameplayFrames == 0) flow.firstGameplayMs = ms;
    if (gameplayFrames == 1) flow.secondGameplayMs = ms;
    ++gameplayFrames;
  }
  window.renderer().RemoveOverlay(runtime.ui);
  if (gameplayFrames < 120) throw std::runtime_error("the gameplay scene never came");
  return flow;
}

void BM_MenuLoadingGameplay(benchmark::State& state) {
  std::vector<double> longest, load, first, second;
  for (auto _ : state) {
    const Flow flow = RunFlow();
    state.SetIterationTime(flow.longestMs / 1000.0);
    longest.push_back(flow.longestMs);
    load.push_back(flow.loadMs);
    first.push_back(flow.firstGameplayMs);
    second.push_back(flow.secondGameplayMs);
  }
  state.counters["longest_frame_ms"] = Median(longest);
  state.counters["longest_of_all_ms"] = *std::max_element(longest.begin(), longest.end());
  state.counters["load_frame_ms"] = Median(load);
  state.counters["gameplay_first_ms"] = Median(first);
  state.counters["gameplay_second_ms"] = Median(second);
}
BENCHMARK(BM_MenuLoadingGameplay)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, [] { return 0; });
}
