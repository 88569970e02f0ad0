#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace app {

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "rimshot";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "rimshot";
  return std::filesystem::current_path() / "rimshot-data";
}

Parsed ParseCommandLine(int argc, char** argv) {
  CLI::App cli{"Rimshot: swipe to shoot, score to win."};
  cli.set_version_flag("--version", std::string(RIMSHOT_VERSION));

  Options options;
  std::string dataDir;
  uint64_t seed = 0;
  int memoryMb = 0;
  cli.add_flag("--headless", options.headless,
               "No window or audio; fixed frame step, as fast as possible");
  cli.add_option("--data-dir", dataDir, "Where the preference store lives");
  cli.add_option("--scene", options.scene, "Start in this scene instead of the first one");
  cli.add_option("--script", options.script, "Timed input and platform events, one per line")
      ->check(CLI::ExistingFile);
  auto* seedOption = cli.add_option("--seed", seed, "Seeds every random draw of the game");
  cli.add_option("--max-seconds", options.maxSeconds, "Stop after this many seconds of run time")
      ->check(CLI::NonNegativeNumber);
  auto* memoryOption = cli.add_option("--memory-mb", memoryMb, "Installed memory to report, in MB")
                           ->check(CLI::PositiveNumber);
  cli.add_flag("--offline", options.offline, "Report no network");
  cli.add_flag("--autoplay", options.autoplay,
               "A built-in player aims and shoots, and presses on through result screens");
  std::string size;
  cli.add_option("--size", size, "Window size in pixels, WxH (default 540x960)")
      ->check([](const std::string& text) -> std::string {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 64 ||
            h < 64 || w > 16384 || h > 16384)
          return "expected WxH, for example 540x960";
        return {};
      });
  cli.add_flag("--fullscreen", options.fullScreen, "Full screen at the display's resolution");
  std::vector<std::string> shots;
  cli.add_option("--screenshot-at", shots, "Write a PNG of the window at SECONDS of run time")
      ->type_name("SECONDS FILE")
      ->expected(2)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);

  bool check = false;
  cli.add_flag("--check", check, "Load every scene file, report every fault (exit 2 on any)");
  CLI::App* checkCli =
      cli.add_subcommand("check", "Load every scene file, report every fault (exit 2 on any)");

  cli.require_subcommand(0, 1);  // so that "prefs check" is the prefs command's to refuse
  PrefsCommand prefs;
  CLI::App* prefsCli = cli.add_subcommand(
      "prefs",
      "Inspect or change the preference store: list | get KEY | set KEY int|float|string "
      "VALUE | delete KEY [--data-dir DIR] [--]");
  prefsCli->prefix_command();  // it reads its own words (app/prefs_request.h): "-inf" is a value

  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return Exit{cli.exit(e)};
  } catch (const CLI::ParseError& e) {
    std::cerr << "rimshot: " << e.what() << "\n(see rimshot --help)\n";
    return Exit{2};
  }

  const std::filesystem::path dir =
      dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  if (check || checkCli->parsed()) return CheckCommand{};
  if (prefsCli->parsed()) {
    prefs.dataDir = dir;
    prefs.args = prefsCli->remaining();
    return prefs;
  }
  options.dataDir = dir;
  if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height);
  for (size_t i = 0; i + 1 < shots.size(); i += 2) {
    double at = 0;
    if (std::sscanf(shots[i].c_str(), "%lf", &at) != 1 || at < 0) {
      std::cerr << "rimshot: --screenshot-at: bad time \"" << shots[i] << "\"\n";
      return Exit{2};
    }
    options.screenshots.emplace_back(at, shots[i + 1]);
  }
  if (*seedOption) options.seed = seed;
  if (*memoryOption) options.memoryMb = memoryMb;
  return options;
}

}  // namespace app
