#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

// Times one drawn frame per benchmark iteration and reports the median and 99th percentile in
// milliseconds and the most draw calls a frame made.
template <class StepFrame, class DrawCalls>
void MeasureFrames(benchmark::State& state, StepFrame step, DrawCalls drawCalls) {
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
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  [[maybe_unused]] auto scene = setUp();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
