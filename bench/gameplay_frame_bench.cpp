// Frame time and draw calls of the real game: level 0 of GamePlay2 (court, hoop, ball, the
// whole HUD) at 540x960, per quality level, with the autoplayer shooting so balls fly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "gameplay/autoplayer.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"
#include "platform/render/windowed_run.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "xvfb_relaunch.h"

namespace {

struct Game {
  std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding binding{*store};
  engine::ClipLibrary clips;
  scenes::GameRuntime runtime{std::make_unique<engine::SilentAudioDevice>(), clips};
  engine::WindowedRun window{runtime.engine, runtime.screen, runtime.pointer,
                             engine::WindowOptions{.vsync = false}};

  Game() {
    window.renderer().AddOverlay(runtime.ui);
    engine::Prefs::SetInt("lastselectedMode", 1);
    runtime.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
    runtime.engine.LoadScene("GamePlay2");
  }
  ~Game() { window.renderer().RemoveOverlay(runtime.ui); }
};

Game* game = nullptr;

void BM_GameplayFrame(benchmark::State& state) {
  game->runtime.quality.SetLevel(static_cast<int>(state.range(0)));
  for (int i = 0; i < 30; ++i) game->runtime.Step(1.0f / 60);  // uploads, shaders
  std::vector<double> frames;
  int mostDrawCalls = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game->runtime.Step(1.0f / 60);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    frames.push_back(took.count() * 1000.0);
    mostDrawCalls = std::max(mostDrawCalls, game->window.renderer().drawCalls());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  state.counters["max_draw_calls"] = mostDrawCalls;
}
BENCHMARK(BM_GameplayFrame)
    ->DenseRange(0, engine::GraphicsQuality::kLevels - 1)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) return RelaunchUnderXvfb(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  engine::Log::SetEcho(false);
  Game g;
  game = &g;
  benchmark::RunSpecifiedBenchmarks();
  game = nullptr;
  benchmark::Shutdown();
  return 0;
}
