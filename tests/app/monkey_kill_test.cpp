#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/coin_ledger_lines.h"
#include "app/run_program.h"

namespace {

// What the store holds that a kill must never take back.
struct Holdings {
  std::string coins;
  std::vector<long long> levels;  // "lastUnlockedLevel" of each mode, -1 when not stored
  std::string modes;              // "ModesUnlocked" as bools
};

std::string Saved(const std::string& dir, std::vector<std::string> get) {
  get.insert(get.begin(), {"prefs", "get"});
  get.insert(get.end(), {"--data-dir", dir});
  const Result got = Rimshot(get);
  return got.exitCode == 0 ? got.stdOut.substr(0, got.stdOut.find('\n')) : "(absent)";
}

// One listing of the store, and its open modes decoded; {} when the store does not open.
std::optional<Holdings> Read(const std::string& dir) {
  const Result list = Rimshot({"prefs", "list", "--data-dir", dir});
  if (list.exitCode != 0) return std::nullopt;
  Holdings h{"(absent)", std::vector<long long>(5, -1), "(absent)"};
  std::istringstream lines(list.stdOut);
  for (std::string key, kind, value; lines >> key >> kind && std::getline(lines, value);) {
    value.erase(0, std::min(value.size(), value.find_first_not_of('\t')));
    if (key == "TotalLevelreward") h.coins = value;
    for (int mode = 0; mode < 5; ++mode)
      if (key == "lastUnlockedLevel" + std::to_string(mode)) h.levels[mode] = std::stoll(value);
    if (key == "ModesUnlocked") h.modes = Saved(dir, {"ModesUnlocked", "--as", "bools"});
  }
  return h;
}

// Whether every mode open in `before` is open in `after` ("true false ..." words).
bool KeepsOpenModes(const std::string& before, const std::string& after) {
  if (before == "(absent)") return true;
  std::istringstream was(before), is(after);
  for (std::string a, b; was >> a;) {
    if (!(is >> b)) return false;
    if (a == "true" && b != "true") return false;
  }
  return true;
}

// How many kills: RIMSHOT_MONKEY_KILLS when set (a long measurement), else a few for the suite.
int Kills() {
  const char* asked = std::getenv("RIMSHOT_MONKEY_KILLS");
  return asked ? std::max(1, std::atoi(asked)) : 24;
}

}  // namespace

// A player's store survives being killed at any moment of play: monkey runs with failing ads,
// each on the store the last one left, are killed at random wall-clock moments. After every
// kill the store opens, holds exactly the balance the last ledger line logged (a payment is
// logged only once the store holds it), and keeps every level and mode it had opened.
TEST_F(Program, KilledAtRandomMomentsOfPlayTheStoreLosesNothingLogged) {
  const std::string data = Dir() + "/data";
  std::mt19937 random(20261224);
  std::uniform_real_distribution<double> moment(0.05, 1.6);
  Holdings held =
      Read(data).value_or(Holdings{"(absent)", std::vector<long long>(5, -1), "(absent)"});
  std::string lastLogged = "(absent)";
  std::vector<std::string> behind;  // kills that took back a logged payment
  int ahead = 0;                    // kills between a payment's commit and its line
  const int kills = Kills();
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const auto limit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(moment(random)));
    const Result r = Rimshot({"--headless", "--monkey", std::to_string(1000 + kill), "--ads",
                              "fill=0.6,interstitial.high=error+fill,rewarded=showfail+fill",
                              "--max-seconds", "36000", "--data-dir", data},
                             limit);
    // A random tap on Quit's Yes ends a run before its kill; it must end cleanly.
    ASSERT_TRUE(r.timedOut || r.exitCode == 0) << r.out;
    const LedgerReading ledger = ReadLedger(r.stdOut);
    ASSERT_EQ(ledger.broken, "") << r.stdOut;
    if (ledger.first) {
      EXPECT_EQ(std::to_string(*ledger.first), held.coins == "(absent)" ? "0" : held.coins)
          << "the run started from the balance the last one left";
    }
    if (ledger.last) lastLogged = std::to_string(*ledger.last);

    const std::optional<Holdings> read = Read(data);
    ASSERT_TRUE(read) << "the store opens after the kill";
    const Holdings& now = *read;
    // A kill between the store's commit and its line leaves the store one payment ahead of the
    // log, at a balance the run never logged; one that took a logged payment back leaves it at
    // a balance the run logged before its last.
    if (now.coins != lastLogged && lastLogged != "(absent)") {
      const auto before = ledger.balances.end() - (ledger.last ? 1 : 0);
      if (std::find_if(ledger.balances.begin(), before,
                       [&](long long b) { return std::to_string(b) == now.coins; }) != before)
        behind.push_back("kill " + std::to_string(kill) + ": logged " + lastLogged + ", stored " +
                         now.coins);
      else
        ++ahead;
    }
    for (size_t mode = 0; mode < now.levels.size(); ++mode)
      EXPECT_GE(now.levels[mode], held.levels[mode]) << "mode " << mode << "'s open levels";
    EXPECT_TRUE(KeepsOpenModes(held.modes, now.modes)) << held.modes << " then " << now.modes;
    held = now;
    lastLogged = now.coins;
  }
  EXPECT_TRUE(behind.empty()) << testing::PrintToString(behind);
  // The window between a commit and its line is short: seldom hit. A loaded machine may hold the
  // game off the CPU inside it, so one kill there is chance in a short run (1 in 192 kills with
  // eight of these runs side by side).
  EXPECT_LE(ahead, 1 + kills / 50)
      << ahead << " kills fell between a payment's commit and its line";
  EXPECT_NE(held.coins, "(absent)") << "the runs earned something";
}
