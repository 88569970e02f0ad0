// The cost of the frame loop itself: one frame over many idle components.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace {

class Idle : public engine::Behaviour<Idle> {};

void BM_FrameOfIdleComponents(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.CreateObject("idle").AddComponent<Idle>();
  engine.Step(1.0f / 60.0f);  // the start pass
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfIdleComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
