#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/allocator_tuning.h"

// Window benchmarks need an X display: without one they run themselves again inside a fresh
// virtual display (Mesa's llvmpipe), so their figures are software-rendered ones.
inline int RelaunchUnderXvfb(int argc, char** argv) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                             const_cast<char*>("-s"),
                             const_cast<char*>("-screen 0 1024x1024x24 -nolisten tcp")};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execvp("xvfb-run", args.data());
  std::perror("this benchmark needs a display or xvfb-run (Debian packages xvfb, xauth)");
  return 1;
}

// The middle value of `v` (the upper of the two middle ones), 0 for none.
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// With RIMSHOT_BENCH_FRAMES=DIR, writes every frame's time in milliseconds, one a line in the
// order they ran, to DIR/NAME.txt: where in a run the slow frames fall.
inline void DumpFrames(benchmark::State& state, const std::string& name,
                       const std::vector<double>& frames) {
  const char* dir = std::getenv("RIMSHOT_BENCH_FRAMES");
  if (!dir || name.empty()) return;
  const std::string path = std::string(dir) + "/" + name + ".txt";
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    state.SkipWithError(("cannot write " + path).c_str());
    return;
  }
  for (const double ms : frames) std::fprintf(file, "%.3f\n", ms);
  std::fclose(file);
}

// Times one drawn frame per benchmark iteration and reports the median and 99th percentile in
// milliseconds and the most draw calls a frame made. `name` names the frame dump (above).
template <class StepFrame, class DrawCalls>
void MeasureFrames(benchmark::State& state, StepFrame step, DrawCalls drawCalls,
                   const std::string& name = {}) {
  std::vector<double> frames;
  int most = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    frames.push_back(took.count() * 1000.0);
    most = std::max(most, drawCalls());
  }
  DumpFrames(state, name, frames);
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  state.counters["draw_calls"] = most;
}

// Runs the registered benchmarks once `setUp` has made what they measure, under a virtual
// display when there is no real one. What `setUp` returns lives until they are over.
template <class SetUp>
int RunWindowBenchmarks(int argc, char** argv, SetUp setUp) {
  if (!std::getenv("DISPLAY")) return RelaunchUnderXvfb(argc, argv);
  // The allocator as the game has it once started.
  engine::TuneAllocatorForFootprint();
  engine::SettleAllocator();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  [[maybe_unused]] auto scene = setUp();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
