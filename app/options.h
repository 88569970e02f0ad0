#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// The sides a window may have, in pixels.
constexpr int kMinSide = 64, kMaxSide = 16384;

// What the command line asked for.
struct Options {
  bool headless = false;
  std::filesystem::path dataDir;
  std::string scene;  // empty: the first scene of the list
  std::filesystem::path script;
  std::optional<uint64_t> seed;
  std::optional<double> maxSeconds;  // none: run until quit
  std::optional<int> memoryMb;
  bool offline = false;
  std::string ads;  // --ads SETTINGS, checked by engine::ParseAdsSettings
  bool autoplay = false;
  std::optional<uint64_t> monkey;  // --monkey SEED
  int width = 540;
  int height = 960;
  bool fullScreen = false;
  bool sizeGiven = false;  // --size was given
  // Screenshots to take at these seconds of run time.
  std::vector<std::pair<double, std::filesystem::path>> screenshots;
};

// `rimshot prefs ...`: a support command on the preference store.
struct PrefsCommand {
  std::filesystem::path dataDir;
  std::vector<std::string> args;  // list | get KEY | set KEY TYPE VALUE | delete KEY
};

// `rimshot check` (or `--check`): load every scene file and report every fault.
struct CheckCommand {};

// The program should exit at once with this code (help, version, or a bad command line).
struct Exit {
  int code;
};

using Parsed = std::variant<Options, PrefsCommand, CheckCommand, Exit>;

Parsed ParseCommandLine(int argc, char** argv);

// $XDG_DATA_HOME/rimshot, else ~/.local/share/rimshot.
std::filesystem::path DefaultDataDir();

}  // namespace app
