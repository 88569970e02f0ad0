#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/coin_ledger_lines.h"
#include "app/run_program.h"

namespace {

// What the store holds that a kill must never take back.
struct Holdings {
  std::string coins = "(absent)";
  // "lastUnlockedLevel" of each mode, -1 when not stored.
  std::vector<long long> levels = std::vector<long long>(5, -1);
  std::string modes = "(absent)";  // "ModesUnlocked" as bools
  std::vector<bool> balls;         // "GunsUnlocked"
  long long lent = 0;              // "TyrweaponNo"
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
  Holdings h;
  std::istringstream lines(list.stdOut);
  for (std::string key, kind, value; lines >> key >> kind && std::getline(lines, value);) {
    value.erase(0, std::min(value.size(), value.find_first_not_of('\t')));
    if (key == "TotalLevelreward") h.coins = value;
    for (int mode = 0; mode < 5; ++mode)
      if (key == "lastUnlockedLevel" + std::to_string(mode)) h.levels[mode] = std::stoll(value);
    if (key == "ModesUnlocked") h.modes = Saved(dir, {"ModesUnlocked", "--as", "bools"});
    if (key == "TyrweaponNo") h.lent = std::stoll(value);
    if (key == "GunsUnlocked") {
      std::istringstream flags(Saved(dir, {"GunsUnlocked", "--as", "bools"}));
      for (std::string flag; flags >> flag;) h.balls.push_back(flag == "true");
    }
  }
  return h;
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The balls as the game ships them: which the ball panel's scene gives free, and each price.
struct BallTable {
  std::vector<bool> free;
  std::vector<int> price;
};

BallTable ShippedBalls() {
  const std::filesystem::path assets = std::filesystem::path(RIMSHOT_SOURCE_DIR) / "assets";
  BallTable table;
  const std::string panel = FileText(assets / "scenes" / "menu" / "ball_panel.json");
  std::istringstream flags(panel.substr(panel.find('[', panel.find("\"GunsUnlocked\""))));
  flags.ignore(1);
  for (std::string flag; flags >> flag && flag[0] != ']';)
    table.free.push_back(flag.starts_with("true"));
  for (size_t k = 0; k < table.free.size(); ++k) {
    const std::string record =
        FileText(assets / "resources" / "ScriptableObj" / "Guns" / (std::to_string(k) + ".json"));
    table.price.push_back(std::stoi(record.substr(record.find(':', record.find("\"cost\"")) + 1)));
  }
  return table;
}

// What one run's log says of the balls: "Ball K bought for P coins" (each followed by the
// ledger's line of that charge), "Ball K given", "Ball K lent for a trial", and whether the
// ball panel was shown ("FIRST" or "nOTFIRST").
struct BallLines {
  std::set<int> bought, given, lent;
  bool panel = false;
  std::vector<std::string> broken;  // a purchase at the wrong price or without its charge
};

// Whether all of `line` reads as `format`, whose last conversion is %n (sscanf's fields).
template <class... Fields>
bool Reads(const std::string& line, const char* format, Fields*... fields) {
  int end = -1;
  return std::sscanf(line.c_str(), format, fields..., &end) == sizeof...(Fields) &&
         end == static_cast<int>(line.size());
}

BallLines ReadBalls(const std::string& out, const BallTable& table) {
  BallLines r;
  std::optional<std::pair<int, long long>> charging;  // a purchase whose charge comes next
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line == "I FIRST" || line == "I nOTFIRST") r.panel = true;
    int ball = 0;
    long long price = 0, from = 0, to = 0;
    if (Reads(line, "I Ball %d bought for %lld coins%n", &ball, &price)) {
      if (charging) r.broken.push_back("no charge before: " + line);
      charging.reset();
      if (static_cast<size_t>(ball) >= table.price.size() ||
          table.price[static_cast<size_t>(ball)] != price) {
        r.broken.push_back("not the ball's price: " + line);
      } else if (price == 0) {
        r.bought.insert(ball);
      } else {
        charging = {ball, price};
      }
    } else if (charging && Reads(line, "I TotalLevelreward %lld -> %lld%n", &from, &to)) {
      if (from - to == charging->second)
        r.bought.insert(charging->first);
      else
        r.broken.push_back("Ball " + std::to_string(charging->first) + " charged by " + line);
      charging.reset();
    } else if (Reads(line, "I Ball %d given%n", &ball)) {
      r.given.insert(ball);
    } else if (Reads(line, "I Ball %d lent for a trial%n", &ball)) {
      r.lent.insert(ball);
    }
  }
  // Killed between the purchase's commit and the charge's line: the coins' check sees the
  // store one payment ahead of the log.
  if (charging) r.bought.insert(charging->first);
  return r;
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

// A player earns every ball within a few runs; then a new player starts, with a new store, so
// a long campaign goes on buying, lending and being given balls.
constexpr int kKillsPerPlayer = 24;

// How many kills: RIMSHOT_MONKEY_KILLS when set (a long measurement), else a few for the suite.
int Kills() {
  const char* asked = std::getenv("RIMSHOT_MONKEY_KILLS");
  return asked ? std::max(1, std::atoi(asked)) : 24;
}

// The campaign's first monkey seed: RIMSHOT_MONKEY_SEED when set, so campaigns side by side
// play differently, else 1000.
unsigned long long FirstSeed() {
  const char* asked = std::getenv("RIMSHOT_MONKEY_SEED");
  return asked ? std::strtoull(asked, nullptr, 10) : 1000;
}

}  // namespace

// A player's store survives being killed at any moment of play: monkey runs with failing ads,
// each on the store the last one left (every other one a day after the last, so the daily
// reward is due; a new player every kKillsPerPlayer kills), are killed at random wall-clock
// moments. After every kill the store opens, holds exactly the balance the last ledger line logged
// (a payment is logged only once the store holds it), keeps every level and mode it had opened, and
// every ball it owns is free, given or bought with its price in the ledger, kept from then on; the
// one ball on trial is never owned by the trial alone.
TEST_F(Program, KilledAtRandomMomentsOfPlayTheStoreLosesNothingLogged) {
  const std::string data = Dir() + "/data";
  const BallTable table = ShippedBalls();
  ASSERT_FALSE(table.free.empty());
  const unsigned long long seed = FirstSeed();
  std::mt19937 random(static_cast<std::mt19937::result_type>(20261224 + seed - 1000));
  std::uniform_real_distribution<double> moment(0.05, 1.6);
  Holdings held = Read(data).value_or(Holdings{});
  std::string lastLogged = "(absent)";
  std::vector<std::string> behind;  // kills that took back a logged payment
  std::vector<std::string> balls;   // balls owned unaccounted for, lost, or lent wrongly
  int ahead = 0;                    // kills between a commit and its line
  std::set<int> given, bought, lent;
  std::set<int> unlogged;  // bought in a kill between the commit and its lines
  int ledgerLines = 0, ballsChecked = 0, onPanel = 0, withTrial = 0, withPurchase = 0, withGift = 0;
  const int kills = Kills();
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const std::string at = "kill " + std::to_string(kill) + ": ";
    if (kill > 0 && kill % kKillsPerPlayer == 0) {
      std::filesystem::remove_all(data);
      held = Holdings{};
      lastLogged = "(absent)";
      given.clear();
      bought.clear();
      lent.clear();
      unlogged.clear();
    }
    if (kill % 2 == 1) {
      const Result later = Rimshot({"prefs", "set", "NextDailyRewardTime", "datetime",
                                    "2000-01-01 00:00:00", "--data-dir", data});
      ASSERT_EQ(later.exitCode, 0) << later.out;
    }
    const auto limit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(moment(random)));
    const Result r = Rimshot({"--headless", "--monkey", std::to_string(seed + kill), "--ads",
                              "fill=0.6,interstitial.high=error+fill,rewarded=showfail+fill",
                              "--max-seconds", "36000", "--data-dir", data},
                             limit);
    // A random tap on Quit's Yes ends a run before its kill; it must end cleanly.
    ASSERT_TRUE(r.timedOut || r.exitCode == 0) << r.out;
    const LedgerReading ledger = ReadLedger(r.stdOut);
    ASSERT_EQ(ledger.broken, "") << r.stdOut;
    ledgerLines += ledger.lines;
    if (ledger.first) {
      EXPECT_EQ(std::to_string(*ledger.first), held.coins == "(absent)" ? "0" : held.coins)
          << "the run started from the balance the last one left";
    }
    if (ledger.last) lastLogged = std::to_string(*ledger.last);
    const BallLines told = ReadBalls(r.stdOut, table);
    for (const std::string& fault : told.broken) balls.push_back(at + fault);
    given.insert(told.given.begin(), told.given.end());
    bought.insert(told.bought.begin(), told.bought.end());
    lent.insert(told.lent.begin(), told.lent.end());
    onPanel += told.panel;
    withTrial += !told.lent.empty();
    withPurchase += !told.bought.empty();
    withGift += !told.given.empty();

    const std::optional<Holdings> read = Read(data);
    ASSERT_TRUE(read) << "the store opens after the kill";
    const Holdings& now = *read;
    // A kill between the store's commit and its line leaves the store one payment ahead of the
    // log, at a balance the run never logged; one that took a logged payment back leaves it at
    // a balance the run logged before its last.
    bool inWindow = false;
    if (now.coins != lastLogged && lastLogged != "(absent)") {
      const auto before = ledger.balances.end() - (ledger.last ? 1 : 0);
      if (std::find_if(ledger.balances.begin(), before,
                       [&](long long b) { return std::to_string(b) == now.coins; }) != before)
        behind.push_back(at + "logged " + lastLogged + ", stored " + now.coins);
      else
        inWindow = true;
    }
    auto owned = [](const std::vector<bool>& flags, size_t k) {
      return k < flags.size() && flags[k];
    };
    auto free = [&](size_t k) { return owned(table.free, k); };
    for (size_t k = 0; k < now.balls.size(); ++k) {
      if (!now.balls[k]) continue;
      ++ballsChecked;
      const int ball = static_cast<int>(k);
      if (free(k) || given.contains(ball) || bought.contains(ball) || unlogged.contains(ball))
        continue;
      // A purchase the kill caught after its commit, before its lines, leaves the coins ahead
      // of the log too; anything else was never earned.
      if (inWindow && !owned(held.balls, k))
        unlogged.insert(ball);
      else
        balls.push_back(at + "ball " + std::to_string(k) + " owned, never bought nor given");
    }
    for (size_t k = 0; k < held.balls.size(); ++k)
      if (held.balls[k] && !free(k) && !owned(now.balls, k))
        balls.push_back(at + "ball " + std::to_string(k) + " owned before, no longer");
    if (now.lent != 0 && !lent.contains(static_cast<int>(now.lent))) {
      // A trial is stored, then logged: a kill between the two leaves the store one trial
      // ahead of the log, as a purchase can be. Only a trial new since the last kill can be.
      if (now.lent != held.lent) {
        lent.insert(static_cast<int>(now.lent));
        ++ahead;
      } else {
        balls.push_back(at + "ball " + std::to_string(now.lent) + " on trial, never lent");
      }
    }
    if (now.lent != 0) {
      if (now.lent < 0 || static_cast<size_t>(now.lent) >= table.free.size())
        balls.push_back(at + "ball " + std::to_string(now.lent) + " on trial: no such ball");
    }
    ahead += inWindow;
    for (size_t mode = 0; mode < now.levels.size(); ++mode)
      EXPECT_GE(now.levels[mode], held.levels[mode]) << "mode " << mode << "'s open levels";
    EXPECT_TRUE(KeepsOpenModes(held.modes, now.modes)) << held.modes << " then " << now.modes;
    held = now;
    lastLogged = now.coins;
  }
  std::cout << kills << " kills, " << ledgerLines << " ledger lines, " << ballsChecked
            << " owned balls checked; runs on the ball panel " << onPanel << ", with a trial "
            << withTrial << ", a purchase " << withPurchase << ", a ball given " << withGift
            << "; kills between a commit and its line " << ahead << "\n";
  EXPECT_TRUE(behind.empty()) << testing::PrintToString(behind);
  EXPECT_TRUE(balls.empty()) << testing::PrintToString(balls);
  // A kill inside a commit's flush to the disk (the file holds the payment, its line is not yet
  // written) leaves the store one payment ahead of the log: nothing is lost, and the next run
  // starts from it. A loaded machine stretches the flush (2 of 24 kills at a load of 30 on 15
  // cores); a log that loses its lines, to buffering say, leaves most kills ahead, and that is
  // what this bounds.
  EXPECT_LE(ahead, 2 + kills / 8) << ahead << " kills fell between a commit and its line";
  EXPECT_NE(held.coins, "(absent)") << "the runs earned something";
}
