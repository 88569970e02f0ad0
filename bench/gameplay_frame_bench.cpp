// Frame time and draw calls of the real game: level 0 of GamePlay2 (court, hoop, ball, the
// whole HUD) at 540x960, per quality level, with the autoplayer shooting so balls fly.
#include <benchmark/benchmark.h>

#include "gameplay_window.h"
#include "platform/core/log.h"
#include "tools/autoplayer.h"
#include "window_bench.h"

namespace {

struct Game : GameplayWindow {
  Game() {
    runtime.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
    runtime.engine.LoadScene("GamePlay2");
  }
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
