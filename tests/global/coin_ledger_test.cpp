#include "global/coin_ledger.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "global/constants.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "store/must_open.h"
#include "store/temp_dir.h"
#include "support/game_world.h"
#include "support/kill_harness.h"

using engine::Prefs;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

std::vector<std::string> LedgerLines(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  for (const std::string& text : texts)
    if (text.rfind("TotalLevelreward ", 0) == 0) lines.push_back(text);
  return lines;
}

// Each change of the balance is one line, OLD -> NEW, whichever way it came in; what changes
// nothing writes nothing; a batch's lines come when it commits, in order, and an abandoned
// batch writes none.
TEST(CoinLedger, EveryChangeOfTheBalanceIsOneLineOnceTheStoreHoldsIt) {
  const struct {
    const char* name;
    std::optional<int32_t> before;  // none: the key absent
    std::function<void(const engine::Log::Capture&)> change;
    int32_t after;
    std::vector<std::string> lines;
  } cases[] = {
      {"a payment",
       std::nullopt,
       [](auto&) { CoinLedger::Add(100); },
       100,
       {"TotalLevelreward 0 -> 100"}},
      {"a charge", 100, [](auto&) { CoinLedger::Add(-30); }, 70, {"TotalLevelreward 100 -> 70"}},
      {"the same balance", 100, [](auto&) { CoinLedger::Set(100); }, 100, {}},
      {"nothing to nothing", std::nullopt, [](auto&) { CoinLedger::Set(0); }, 0, {}},
      {"the game's typed write",
       100,
       [](auto&) { Constants::SetPref(Constants::Totalreward, 5); },
       5,
       {"TotalLevelreward 100 -> 5"}},
      {"past the top",
       kMax - 1,
       [](auto&) { CoinLedger::Add(10); },
       kMax,
       {"TotalLevelreward 2147483646 -> 2147483647"}},
      {"a batch",
       10,
       [](const engine::Log::Capture& log) {
         Prefs::Batch([&] {
           CoinLedger::Add(5);
           EXPECT_TRUE(LedgerLines(log.texts()).empty()) << "not before the commit";
           CoinLedger::Add(-15);
         });
       },
       0,
       {"TotalLevelreward 10 -> 15", "TotalLevelreward 15 -> 0"}},
      {"an abandoned batch",
       10,
       [](auto&) {
         try {
           Prefs::Batch([] {
             CoinLedger::Add(5);
             throw std::runtime_error("cancelled");
           });
         } catch (const std::runtime_error&) {
         }
       },
       10,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestStore store;
    if (c.before) Prefs::SetInt("TotalLevelreward", *c.before);
    engine::Log::Capture log;
    c.change(log);
    EXPECT_EQ(CoinLedger::Balance(), c.after);
    EXPECT_EQ(LedgerLines(log.texts()), c.lines);
  }
}

// The payer: one coin paid with a count of payments beside it, in one transaction, again and
// again from the count it is told, its log going to `logFile`; tells the parent each count once
// its payment has returned. Never returns.
[[noreturn]] void Pay(const std::filesystem::path& file, const std::filesystem::path& logFile,
                      int32_t paid, int report) {
  if (!std::freopen(logFile.c_str(), "w", stdout)) _exit(4);
  engine::Log::SetEcho(true);
  auto store = MustOpen(file);
  Prefs::Binding binding(*store);
  RepeatAndReport(report, paid, [](int32_t n) {
    Prefs::Batch([n] {
      CoinLedger::Add(1);
      Prefs::SetInt("payments", n);
    });
  });
}

// The sum of NEW - OLD over the ledger lines of `logFile`.
int64_t Logged(const std::filesystem::path& logFile) {
  std::ifstream in(logFile);
  int64_t sum = 0;
  for (std::string line; std::getline(in, line);) {
    long long from = 0, to = 0;
    if (std::sscanf(line.c_str(), "I TotalLevelreward %lld -> %lld", &from, &to) == 2)
      sum += to - from;
  }
  return sum;
}

// Payments killed at random moments: a run's log never shows a payment the store lost, and the
// store holds at most the one payment in flight beyond what that log shows.
TEST(CoinLedger, AKillNeverLeavesALoggedPaymentOutOfTheStore) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite3";
  const auto logFile = dir.path() / "log.txt";
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> delayMs(5, 40);
  int32_t acknowledged = 0;
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const KillRun run = RunAndKill([&](int report) { Pay(file, logFile, acknowledged, report); },
                                   acknowledged, std::chrono::milliseconds(delayMs(random)),
                                   std::nullopt, KillClock::FromFirstReport);
    ASSERT_TRUE(run.ready);
    ASSERT_TRUE(run.killed) << "status " << run.status;
    auto store = MustOpen(file);
    const int32_t balance = store->GetInt("TotalLevelreward");
    ASSERT_EQ(balance, store->GetInt("payments")) << "a payment is whole";
    ASSERT_GE(balance, run.acknowledged);
    const int64_t logged = Logged(logFile);
    const int64_t stored = balance - acknowledged;  // paid in this run
    ASSERT_LE(logged, stored) << "the log shows a payment the store does not hold";
    ASSERT_GE(logged, stored - 1) << "more than the payment in flight is missing from the log";
    acknowledged = balance;
  }
  EXPECT_GT(acknowledged, 25);
}

}  // namespace
