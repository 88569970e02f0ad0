// Frame time of a fresh game per quality level: for each level a new store, runtime and
// 540x960 window, level 0 of GamePlay2 with its HUD and the autoplayer shooting, so every level
// times the same play from the same start. The software rasteriser's thread count is the
// environment's: run once as it is and once with LP_NUM_THREADS=2 for a low-end machine.
// RIMSHOT_BENCH_SHOTS=DIR writes the last frame of each level to DIR/qualityN.png,
// RIMSHOT_BENCH_FRAMES=DIR every frame's time to DIR/qualityN.txt.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gameplay_window.h"
#include "platform/core/log.h"
#include "tools/autoplayer.h"
#include "window_bench.h"

namespace {

// Enough for uploads and shader builds, and for the first ball to roll onto the shot point.
constexpr int kWarmUpFrames = 60;

void BM_FreshGameFrame(benchmark::State& state) {
  auto game = std::make_unique<GameplayWindow>();
  game->runtime.quality.SetLevel(static_cast<int>(state.range(0)));
  game->runtime.engine.random().Seed(1);
  game->runtime.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
  game->runtime.engine.LoadScene("GamePlay2");
  for (int i = 0; i < kWarmUpFrames; ++i) game->runtime.Step(1.0f / 60);
  const std::string name = "quality" + std::to_string(game->runtime.quality.level());
  MeasureFrames(
      state, [&] { game->runtime.Step(1.0f / 60); },
      [&] { return game->window.renderer().drawCalls(); }, name);
  state.counters["quality"] = static_cast<double>(game->runtime.quality.level());
  if (const char* dir = std::getenv("RIMSHOT_BENCH_SHOTS")) {
    const auto png = std::filesystem::path(dir) / (name + ".png");
    if (!game->window.renderer().SaveScreenshot(png))
      state.SkipWithError(("cannot write " + png.string()).c_str());
  }
}
BENCHMARK(BM_FreshGameFrame)
    ->DenseRange(0, engine::GraphicsQuality::kLevels - 1)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, [] {
    engine::Log::SetEcho(false);
    return 0;
  });
}
