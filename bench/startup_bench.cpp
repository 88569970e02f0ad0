// Start-up: how long from starting the program to its first frame on screen, for the game's
// first scene and for a gameplay scene, beside a program that only opens the same window and
// presents one empty frame. Each repetition starts the three in turn, so a busy machine slows
// them alike; the figures are medians, and the ratios are the game's median over the empty
// window's. Needs a display (run it under xvfb-run -n N without one). STARTUP_BENCH_BASELINE
// names another build of the program to time in the same turns, before and after a change.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "window_bench.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// What every program prints once its first frame is presented.
constexpr const char* kShown = "I First frame shown";

struct Launch {
  double toFirstFrameMs = 0;
  bool shown = false;
};

// Starts `args`, waits for the line saying the first frame is on screen, then asks the program
// to stop (SIGTERM ends a run of the game as its time limit does) and waits for it.
Launch Start(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const auto start = Clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    throw std::runtime_error("cannot start " + args[0]);
  }
  Launch launch;
  std::FILE* lines = fdopen(out[0], "r");
  char* line = nullptr;
  size_t capacity = 0;
  while (getline(&line, &capacity, lines) > 0) {
    if (std::string(line).rfind(kShown, 0) == 0) {
      launch.toFirstFrameMs =
          std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      launch.shown = true;
      kill(pid, SIGTERM);
      break;
    }
  }
  // Read on to the end, so a program writing while it stops never blocks on a full pipe.
  while (getline(&line, &capacity, lines) > 0) {
  }
  std::free(line);
  std::fclose(lines);
  int status = 0;
  waitpid(pid, &status, 0);
  return launch;
}

std::filesystem::path Scratch() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rimshot_startup_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

void BM_FirstFrame(benchmark::State& state) {
  const std::filesystem::path scratch = Scratch();
  // The game's caches and store live in the scratch folder: the runs measured are second
  // starts, with the player's record and the caches already written by the run before.
  setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
  const std::string data = (scratch / "data").string();
  struct Program {
    const char* name;
    std::vector<std::string> args;
    std::vector<double> ms;
  };
  std::vector<Program> programs = {
      {"empty_ms", {EMPTY_WINDOW_PROGRAM}, {}},
      {"first_scene_ms", {RIMSHOT_PROGRAM, "--data-dir", data}, {}},
      {"gameplay2_ms", {RIMSHOT_PROGRAM, "--data-dir", data, "--scene", "GamePlay2"}, {}},
  };
  // Another build of the game to set beside this one, such as the one before a change.
  if (const char* baseline = std::getenv("STARTUP_BENCH_BASELINE")) {
    programs.push_back(
        {"baseline_first_scene_ms", {baseline, "--data-dir", data + "_baseline"}, {}});
    programs.push_back({"baseline_gameplay2_ms",
                        {baseline, "--data-dir", data + "_baseline", "--scene", "GamePlay2"},
                        {}});
  }
  for (const Program& p : programs) {
    if (!Start(p.args).shown) {
      state.SkipWithError((std::string(p.args[0]) + " showed no frame").c_str());
      return;
    }
  }
  for (auto _ : state) {
    double total = 0;
    for (Program& p : programs) {
      const Launch launch = Start(p.args);
      if (!launch.shown) {
        state.SkipWithError((std::string(p.args[0]) + " showed no frame").c_str());
        return;
      }
      p.ms.push_back(launch.toFirstFrameMs);
      total += launch.toFirstFrameMs;
    }
    state.SetIterationTime(total / 1000.0);
  }
  const double empty = Median(programs[0].ms);
  for (const Program& p : programs) state.counters[p.name] = Median(p.ms);
  state.counters["first_scene_ratio"] = Median(programs[1].ms) / empty;
  state.counters["gameplay2_ratio"] = Median(programs[2].ms) / empty;
  if (programs.size() > 3) {
    state.counters["baseline_first_scene_ratio"] = Median(programs[3].ms) / empty;
    state.counters["baseline_gameplay2_ratio"] = Median(programs[4].ms) / empty;
  }
  std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_FirstFrame)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, [] { return 0; });
}
