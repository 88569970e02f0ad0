#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/coin_ledger_lines.h"
#include "app/run_program.h"

namespace {

// Headless runs are fast, but the sanitizer build is not.
constexpr auto kLimit = std::chrono::seconds(280);

// The monkey's own lines of a run, in order.
std::vector<std::string> MonkeyLines(const Result& r) {
  std::vector<std::string> lines;
  std::istringstream in(r.stdOut);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("I Monkey")) lines.push_back(line);
  return lines;
}

std::string Saved(const std::string& dir, const std::string& key) {
  const Result got = Rimshot({"prefs", "get", key, "--data-dir", dir});
  return got.exitCode == 0 ? got.stdOut.substr(0, got.stdOut.find('\n')) : "(absent)";
}

struct MonkeyRun {
  const char* seed;
  std::vector<std::string> args;
};

void PrintTo(const MonkeyRun& run, std::ostream* out) {
  *out << "seed " << run.seed;
}

struct MonkeySession : Program, ::testing::WithParamInterface<MonkeyRun> {
  // A folder of its own: the test's name holds a slash.
  MonkeySession() {
    dir = std::filesystem::temp_directory_path() /
          ("rimshot-monkey-" + std::to_string(getpid()) + "-" + GetParam().seed);
  }
};

}  // namespace

// From a first start, ten minutes of run time of random play get through the privacy prompt
// and the consent form to the menu, press about in it, reach a level, play it to its end and
// go on, with ads failing or the network gone; the run ends at its limit, cleanly.
TEST_P(MonkeySession, PlaysFromTheFirstStartThroughTheMenuToALevelsEnd) {
  std::vector<std::string> args = {
      "--headless", "--monkey", GetParam().seed, "--max-seconds", "600", "--data-dir", Dir()};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Result r = Rimshot(args, kLimit);
  ASSERT_FALSE(r.timedOut);
  ASSERT_EQ(r.exitCode, 0) << r.out.substr(r.out.size() > 4000 ? r.out.size() - 4000 : 0);
  EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << "an error line";
  EXPECT_EQ(r.Count(std::string("I Monkey: seed ") + GetParam().seed + "\n"), 1u);
  EXPECT_GE(r.Count("I PrivacyPolicy_Press_Yes\n") + r.Count("I PrivacyPolicy_Press_No\n"), 1u);
  EXPECT_GE(r.Count("in Splash: consent "), 1u);
  EXPECT_GE(r.Count("I QV >> UMP:ConsetGathered\n"), 1u) << "the consent form was answered";
  EXPECT_GE(r.Count("in MainMenu: press Canvas/"), 20u);
  EXPECT_GE(r.Count("I Level_started_"), 1u);
  // A first level asks for one goal, so a run may score it with its first shots and leave.
  EXPECT_GE(r.Count(": shot ("), 1u);
  EXPECT_GE(r.Count("I Lvl_complete_") + r.Count("I Lvl_Fail_"), 1u) << "no level ended";
  // The coin ledger adds up to the balance the store holds, from the empty store's none.
  const LedgerReading ledger = ReadLedger(r.stdOut);
  EXPECT_EQ(ledger.broken, "");
  EXPECT_GE(ledger.lines, 1);
  EXPECT_EQ(ledger.first.value_or(-1), 0);
  EXPECT_EQ(std::to_string(ledger.sum), Saved(Dir(), "TotalLevelreward"));
  // Each line is one action, in the order of the run's time.
  const std::vector<std::string> lines = MonkeyLines(r);
  ASSERT_GT(lines.size(), 300u);
  double last = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    const double at = std::stod(lines[i].substr(std::string("I Monkey at ").size()));
    EXPECT_GE(at, last) << lines[i];
    EXPECT_LE(at, 600) << lines[i];
    last = at;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, MonkeySession,
    ::testing::Values(MonkeyRun{"1", {}}, MonkeyRun{"2", {"--ads", "fill=0.5"}},
                      MonkeyRun{"3",
                                {"--ads", "interstitial=showfail+fill,rewarded=error+nofill+fill"}},
                      MonkeyRun{"4", {"--offline"}}),
    [](const auto& info) { return "Seed" + std::string(info.param.seed); });

// The command line replays a run: the same SEED makes the same moves and the game the same
// draws (its coins), another SEED other moves. Offline, the network is never switched.
TEST_F(Program, TheMonkeysSeedReplaysItsRun) {
  const auto run = [&](const std::string& seed, const std::string& name,
                       std::vector<std::string> more = {}) {
    const std::string data = (dir / name).string();
    std::vector<std::string> args = {"--headless",    "--monkey",   seed,
                                     "--max-seconds", "300",        "--ads",
                                     "fill=0.5",      "--data-dir", data};
    args.insert(args.end(), more.begin(), more.end());
    const Result r = Rimshot(args, kLimit);
    EXPECT_EQ(r.exitCode, 0) << r.out.substr(0, 2000);
    return std::pair(MonkeyLines(r), Saved(data, "TotalLevelreward"));
  };
  const auto [first, coins] = run("8", "first");
  const auto [again, coinsAgain] = run("8", "again");
  const auto [other, coinsOther] = run("9", "other");
  ASSERT_GT(first.size(), 100u);
  EXPECT_EQ(first, again);
  EXPECT_EQ(coins, coinsAgain);
  EXPECT_NE(coins, "(absent)");
  EXPECT_NE(first, other);

  auto switches = [](const std::vector<std::string>& lines) {
    size_t n = 0;
    for (const std::string& line : lines) n += line.ends_with(": network off");
    return n;
  };
  EXPECT_GT(switches(first), 0u);
  EXPECT_EQ(switches(run("8", "offline", {"--offline"}).first), 0u);
}
