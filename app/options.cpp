#include "app/options.h"

#include <CLI/CLI.hpp>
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

  PrefsCommand prefs;
  CLI::App* prefsCli = cli.add_subcommand(
      "prefs",
      "Inspect or change the preference store: list | get KEY | set KEY int|float|string "
      "VALUE | delete KEY");
  prefsCli->add_option("args", prefs.args, "The action and its arguments")->required();
  prefsCli->add_option("--data-dir", dataDir, "Where the preference store lives");
  prefsCli->allow_extras(false);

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
  if (prefsCli->parsed()) {
    prefs.dataDir = dir;
    return prefs;
  }
  options.dataDir = dir;
  if (*seedOption) options.seed = seed;
  if (*memoryOption) options.memoryMb = memoryMb;
  return options;
}

}  // namespace app
