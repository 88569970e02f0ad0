/*
 * Turns the command line into one of the four outcomes of Parsed, which main then acts on. CLI11
 * fills flags and paths straight into the options, while numbers and the size land in strings
 * first. A reader such as Whole or Size vets each of those strings during the parse, wrapped by
 * Expect, and the same reader converts it afterwards, so text that passed cannot fail there. An
 * early end of the parse gives an Exit.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <string_view>
#include <tuple>

#include "platform/core/number_text.h"
#include "platform/core/quoted.h"
#include "platform/sdk/ads_settings.h"

namespace app {

// A variable set to nothing counts as unset. With neither variable, the folder depends on the
// directory the program is started from.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "rimshot";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "rimshot";
  return std::filesystem::current_path() / "rimshot-data";
}

namespace {

// Whole-number and seconds readers take the whole text or nothing: no sign, space or suffix
// they do not expect, nothing out of range, no NaN or infinity.
template <class T>
std::optional<T> Whole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars reports success for the part it could read: "12x" gives 12 with ptr at the x, so
  // only ptr == end proves that the whole text was a number.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> Seconds(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = engine::FromChars(text.data(), end, value);
  // NaN is not below 0, so the sign test alone would let it through; isfinite stops it. Zero
  // passes.
  if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

std::optional<double> Limit(std::string_view text) {
  const std::optional<double> seconds = Seconds(text);
  // GameApp::Finished would find a limit of 0 already met at run time 0, so zero is refused here
  // though Seconds takes it.
  if (!seconds || *seconds <= 0) return std::nullopt;
  return seconds;
}

std::optional<int> Megabytes(std::string_view text) {
  const std::optional<int> mb = Whole<int>(text);
  // Whole<int> reads "-5" as a number, so the range needs its own test.
  if (!mb || *mb < 1) return std::nullopt;
  return mb;
}

std::optional<std::pair<int, int>> Size(std::string_view text) {
  // The first x splits the text: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" as
  // the height, which Whole refuses. A missing side is an empty text and is refused too.
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> w = Whole<int>(text.substr(0, x));
  const std::optional<int> h = Whole<int>(text.substr(x + 1));
  if (!w || !h || *w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide)
    return std::nullopt;
  return std::pair(*w, *h);
}

// A CLI11 check that `read` takes the text, saying what was expected when it does not.
template <class Read>
std::function<std::string(const std::string&)> Expect(Read read, std::string expected) {
  // CLI11 takes an empty string as a pass and other text as the error. The reader and message are
  // captured by copy because the check runs later, inside cli.parse.
  return [read, expected](const std::string& text) {
    return read(text) ? std::string() : expected + ", got " + engine::Quoted(text);
  };
}

}  // namespace

Parsed ParseCommandLine(int argc, char** argv) {
  CLI::App cli{"Rimshot: swipe to shoot, score to win."};
  cli.set_version_flag("--version", std::string(RIMSHOT_VERSION));

  Options options;
  // After the parse an empty string means the option was not given, since the readers refuse empty
  // text. Only dataDir has no check: an empty one gets the default folder.
  std::string dataDir, seed, monkey, maxSeconds, memoryMb, size;
  const std::string wholeSeed =
      "expected a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max());
  cli.add_flag("--headless", options.headless,
               "No window or audio; fixed frame step, as fast as possible");
  cli.add_option("--data-dir", dataDir, "Where the preference store lives");
  cli.add_option("--scene", options.scene, "Start in this scene instead of the first one");
  cli.add_option("--script", options.script, "Timed input and platform events, one per line")
      ->check(CLI::ExistingFile);
  cli.add_option("--seed", seed, "Seeds every random draw of the game")
      ->type_name("N")
      ->check(Expect(Whole<uint64_t>, wholeSeed));
  cli.add_option("--max-seconds", maxSeconds,
                 "Stop after this many seconds of run time (without it, run until quit)")
      ->type_name("S")
      ->check(Expect(Limit,
                     "expected a number of seconds above 0 (leave the option out for no limit)"));
  cli.add_option("--memory-mb", memoryMb, "Installed memory to report, in MB")
      ->type_name("N")
      ->check(Expect(Megabytes, "expected a whole number of MB above 0"));
  cli.add_flag("--offline", options.offline, "Report no network");
  cli.add_option("--ads", options.ads,
                 "How the stand-in ad network answers: KEY=VALUE,... (fill, latency, cap, "
                 "FORMAT[.TIER]=fill|nofill|error|showfail, ...; see README)")
      ->type_name("SETTINGS")
      ->check([](const std::string& text) {
        // Only the verdict is used here; options.ads keeps the text, which GameApp hands to
        // ConfigureAds. The cut below counts on each error beginning with "--ads: ".
        const engine::Result<engine::AdsSettings> parsed = engine::ParseAdsSettings(text);
        // CLI11 names the option itself.
        return parsed ? std::string() : parsed.error().substr(std::string_view("--ads: ").size());
      });
  CLI::Option* autoplay =
      cli.add_flag("--autoplay", options.autoplay,
                   "A built-in player aims and shoots, and presses on through result screens");
  cli.add_option("--monkey", monkey,
                 "A bot presses random controls, swipes, answers ads and consent, goes to the "
                 "background and offline now and then; SEED seeds its draws")
      ->type_name("SEED")
      ->check(Expect(Whole<uint64_t>, wholeSeed))
      // Both would drive the one pointer.
      ->excludes(autoplay);
  cli.add_option("--size", size, "Window size in pixels, WxH (default 540x960)")
      ->type_name("WxH")
      ->check(Expect(Size, "expected WxH, each from " + std::to_string(kMinSide) + " to " +
                               std::to_string(kMaxSide) + ", for example 540x960"));
  cli.add_flag("--fullscreen", options.fullScreen, "Full screen at the display's resolution");
  // Read one use at a time, so a use without its file cannot borrow the next use's time.
  cli.add_option_function<std::vector<std::string>>(
         "--screenshot-at",
         [&options](const std::vector<std::string>& use) {
           if (use.size() != 2)
             throw CLI::ValidationError("--screenshot-at", "expected SECONDS FILE");
           // Seconds rather than Limit, so that 0 is allowed: that screenshot falls due in the
           // first frame.
           const std::optional<double> at = Seconds(use[0]);
           if (!at)
             throw CLI::ValidationError(
                 "--screenshot-at",
                 "expected SECONDS to be a number 0 or more, got " + engine::Quoted(use[0]));
           if (use[1].empty())
             throw CLI::ValidationError("--screenshot-at", "expected a FILE name, got \"\"");
           options.screenshots.emplace_back(*at, use[1]);
         },
         "Write a PNG of the window at SECONDS of run time")
      ->type_name("SECONDS FILE")
      ->expected(2)
      ->allow_extra_args(false)
      ->trigger_on_parse();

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

  // CLI::Success, thrown for help and version, is itself a ParseError, so it must be caught first
  // or help would exit with 2. Other parse errors exit with 2 whatever code CLI11 gives them.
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
  // Tested before prefs, so "--check prefs list" runs the check and never reaches the store.
  if (check || checkCli->parsed()) return CheckCommand{};
  if (prefsCli->parsed()) {
    prefs.dataDir = dir;
    prefs.args = prefsCli->remaining();
    return prefs;
  }
  options.dataDir = dir;
  // The dereference relies on the --size check having passed this same text. Without --size the
  // 540 by 960 defaults stay.
  if (!size.empty()) std::tie(options.width, options.height) = *Size(size);
  // Tells an explicit --size 540x960 from no --size, which leave the same width and height.
  options.sizeGiven = !size.empty();
  // Testing the text, not the number, keeps --seed 0 a real seed. With no --seed the optional
  // stays empty, and GameApp seeds from --monkey if that was given.
  if (!seed.empty()) options.seed = Whole<uint64_t>(seed);
  if (!monkey.empty()) options.monkey = Whole<uint64_t>(monkey);
  if (!maxSeconds.empty()) options.maxSeconds = Limit(maxSeconds);
  if (!memoryMb.empty()) options.memoryMb = Megabytes(memoryMb);
  return options;
}

}  // namespace app
