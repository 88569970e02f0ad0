#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "economy/daily_reward_listner.h"
#include "global/array_prefs.h"
#include "global/constants.h"
#include "menu/menu_fixture.h"
#include "platform/store/prefs.h"
#include "store/must_open.h"
#include "store/temp_dir.h"
#include "support/game_world.h"
#include "support/kill_harness.h"

using engine::Prefs;

namespace {

// The coins the shipped panel pays for the first `claims` claims (days 2 and 5 give balls).
int CoinsAfter(int claims) {
  int coins = 0;
  for (int i = 0; i < claims; ++i) {
    const int day = i % 7;
    if (day != 2 && day != 5) coins += Constants::dailyReward[static_cast<size_t>(day)];
  }
  return coins;
}

// The claimer: the menu on the store file, claiming again and again from the count it is told,
// telling the parent each count once its claim has returned. Never returns.
[[noreturn]] void Claim(const std::filesystem::path& file, int32_t claimed, int report) {
  auto store = MustOpen(file);
  GameWorld world;
  Prefs::Binding binding(*store);
  world.Spawn(MenuFixtureScene());
  world.Frames(2);
  auto& panel = Component<DailyRewardListner>(world.engine, "Canvas/DailyRewardPanel");
  // Ready: the kill clock starts now, not while the menu is being built.
  RepeatAndReport(report, claimed, [&](int32_t) { panel.OnPress_Claim(); });
}

// Claims killed at random moments: the file always holds whole claims, the coins, the day and
// the balls of the same number of them, and never fewer than were acknowledged.
TEST(ClaimDurability, AKillRightAfterAClaimLosesNeitherTheCoinsNorTheDay) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite3";
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMs(20, 80);
  int32_t acknowledged = 0;
  // Made once here, the clips and scene files come to every claimer ready.
  GameWorld::Clips();
  GameWorld::Scenes();
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const KillRun run = RunAndKill([&](int report) { Claim(file, acknowledged, report); },
                                   acknowledged, std::chrono::milliseconds(delayMs(random)),
                                   std::nullopt, KillClock::FromFirstReport);
    ASSERT_TRUE(run.ready) << "the claimer did not get ready";
    ASSERT_TRUE(run.killed) << "the claimer stopped by itself, status " << run.status;
    const int32_t told = run.acknowledged;

    auto store = MustOpen(file);
    Prefs::Binding binding(*store);
    const int day = Prefs::GetInt(Constants::DailyRewardDay);
    int32_t claims = told;
    if (day != claims % 7) claims = told + 1;  // the claim in flight was committed
    ASSERT_EQ(day, claims % 7) << "day " << day << " after " << told << " acknowledged claims";
    ASSERT_EQ(Prefs::GetInt(Constants::Totalreward), CoinsAfter(claims)) << claims << " claims";
    const std::vector<bool> guns = ArrayPrefs::GetBoolArray("GunsUnlocked");
    EXPECT_EQ(guns.size() > 4 && guns[4], claims >= 3);
    acknowledged = claims;
  }
  EXPECT_GT(acknowledged, 25);
}

}  // namespace
