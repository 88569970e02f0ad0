/*
 * Checks the daily reward panel of the menu scene: when a claim is due, what it pays, and what it
 * leaves on screen and in the store. A test usually writes a day and a next claim time to the
 * preferences, spawns the menu, presses buttons by object path, then compares the stored values
 * with what is shown. That order matters, because the panel settles whether it is due as the scene
 * starts. Time comes from the device clock, set to a fixed start and moved by hand, so claim times
 * are written as offsets from that start. The tests that run through a table build a new world for
 * each row instead of using the fixture's.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/daily_reward_btn_listner.h"
#include "economy/daily_reward_listner.h"
#include "global/array_prefs.h"
#include "global/constants.h"
#include "global/date_time_prefs.h"
#include "menu/menu_fixture.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/image.h"
#include "progression/gun_selection_gun.h"
#include "support/game_world.h"

using engine::DateTime;
using engine::Prefs;
using engine::TimeSpan;

namespace {

constexpr char kPanel[] = "Canvas/DailyRewardPanel";
const std::string kWindow = std::string(kPanel) + "/Window";

// The cast drops any part of a second before the ticks are counted: 23.9 hours becomes 86040
// seconds. Negative hours work too, and give a time in the past.
TimeSpan Hours(double h) {
  return TimeSpan(static_cast<int64_t>(h * 3600) * TimeSpan::kTicksPerSecond);
}

struct DailyReward : ::testing::Test {
  GameWorld world;
  const DateTime start = *DateTime::FromCivil(2026, 12, 23, 9, 30, 0);

  // The clock is replaced before a test spawns anything, so the panel and the test both count from
  // the same start.
  void SetUp() override { world.device = engine::Device({}, TickingClock(start)); }

  // Two frames run after the spawn, so the panel has settled its state before a test looks at it.
  void Open(bool panelShown = true) {
    world.Spawn(MenuFixtureScene(panelShown));
    world.Frames(2);
  }
  DailyRewardListner& Panel() { return Component<DailyRewardListner>(world.engine, kPanel); }
  bool Shown(const std::string& path) { return At(world.engine, path).activeSelf(); }
  // A stored time that cannot be read fails the test here but does not stop it; the caller then
  // gets a default time instead of dereferencing an error.
  DateTime StoredNext() {
    auto next = DateTimePrefs::Get(Constants::NextDailyRewardTime);
    EXPECT_TRUE(next) << next.error();
    return next ? *next : DateTime();
  }
  DateTime Now() { return world.device.clock().Now(); }
  // The claim is due: the stored day, the next claim an hour ago.
  void DueOn(int day) {
    // Call this before Open, which starts the panel that reads both values.
    Prefs::SetInt(Constants::DailyRewardDay, day);
    DateTimePrefs::Set(Constants::NextDailyRewardTime, start + Hours(-1));
  }
};

// Nothing is stored beforehand, so the day reads as 0, and the smallest time lies before the
// clock's start, which makes the first claim due at once.
TEST_F(DailyReward, AFirstRunStoresTheSmallestTimeAndClaimingDayZeroPaysAThousand) {
  Open();
  ASSERT_TRUE(Shown(kPanel));
  EXPECT_EQ(Constants::Getprefstring(Constants::NextDailyRewardTime), "01/01/0001 00:00:00");
  EXPECT_TRUE(Shown(kWindow + "/Claim"));
  EXPECT_FALSE(Shown(kWindow + "/Close"));
  EXPECT_EQ(TextAt(world.engine, kWindow + "/Daytext"), "Day 0");

  ASSERT_TRUE(Click(world.engine, kWindow + "/Claim"));
  // Read after the press, so the stored time can be at most 24 hours ahead of it. The lower bound
  // of 23 hours 59 minutes leaves a minute for the clock to move between the claim and this
  // reading.
  const DateTime pressed = Now();
  EXPECT_EQ(Prefs::GetInt(Constants::Totalreward), 1000);
  EXPECT_EQ(Prefs::GetInt(Constants::DailyRewardDay), 1);
  const TimeSpan ahead = StoredNext() - pressed;
  EXPECT_GT(ahead, Hours(24 - 1.0 / 60));
  EXPECT_LE(ahead, Hours(24));
  EXPECT_EQ(Constants::Getprefstring(Constants::DailyRewardTime),
            Constants::Getprefstring(Constants::NextDailyRewardTime));
  EXPECT_TRUE(Constants::GetBoolpref(Constants::Dailyrewardclaimed));
  EXPECT_FALSE(Shown(kWindow + "/Claim"));
  EXPECT_TRUE(Shown(kWindow + "/Close"));
  EXPECT_EQ(TextAt(world.engine, kWindow + "/Coins/Count"), "1000");
  EXPECT_EQ(TextAt(world.engine, "Canvas/MessagePopup/Body"),
            "YOU HAVE RECEIVED THE DAILY REWARD 1000 COINS");
  EXPECT_EQ(TextAt(world.engine, "Canvas/MessagePopup/Title"), "CONGRATULATIONS");
  EXPECT_TRUE(Shown("Canvas/MessagePopup"));
  // Nobody presses the popup away; it has to close by itself within this time.
  world.Run(7.1);
  EXPECT_FALSE(Shown("Canvas/MessagePopup"));
}

// Each claim from a due state: what it pays, the day after it, the next-day video button and
// the tiles; days 2 and 5 of the shipped panel give balls 4 and 7.
TEST_F(DailyReward, AClaimPaysTheDayAdvancesItAndSetsTheTiles) {
  // One due claim: the stored day before it and the results expected after it.
  struct Case {
    int day;
    int coins;
    int ball;  // -1: none
    int nextDay;
    bool videoShown;
  };
  const Case cases[] = {{0, 1000, -1, 1, true}, {1, 120, -1, 2, true}, {2, 0, 4, 3, true},
                        {4, 400, -1, 5, true},  {5, 0, 7, 6, true},    {6, 750, -1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day));
    // Rows must not share stored balls: day 4 comes after day 2, which unlocks ball 4, and still
    // expects an empty list.
    GameWorld w;
    w.device = engine::Device({}, TickingClock(start));
    // Starting from 50 shows that a claim adds to the balance and does not replace it: day 1 ends
    // at 170.
    Prefs::SetInt(Constants::Totalreward, 50);
    Prefs::SetInt(Constants::DailyRewardDay, c.day);
    DateTimePrefs::Set(Constants::NextDailyRewardTime, start + Hours(-1));
    w.Spawn(MenuFixtureScene());
    w.Frames(2);
    ASSERT_TRUE(Click(w.engine, kWindow + "/Claim"));
    EXPECT_EQ(Prefs::GetInt(Constants::Totalreward), 50 + c.coins);
    EXPECT_EQ(Prefs::GetInt(Constants::DailyRewardDay), c.nextDay);
    const std::vector<bool> guns = ArrayPrefs::GetBoolArray("GunsUnlocked");
    if (c.ball >= 0) {
      // The size is asserted first because a list too short for the ball would make the index
      // below run out of bounds.
      ASSERT_GT(guns.size(), static_cast<size_t>(c.ball));
      EXPECT_TRUE(guns[static_cast<size_t>(c.ball)]);
      EXPECT_EQ(TextAt(w.engine, "Canvas/MessagePopup/Body"),
                "YOU HAVE RECEIVED THE DAILY REWARD NEW BALL");
    } else {
      EXPECT_TRUE(guns.empty());
    }
    // Claiming day 6 wraps the cycle to day 0, and that is the one row where the video button
    // stays hidden.
    EXPECT_EQ(At(w.engine, kWindow + "/NextDayVideo").activeSelf(), c.videoShown);
    for (int k = 0; k < 7; ++k) {
      // Tiles are numbered from 1 but stored days from 0, so day 2 is the tile Day3. After the
      // claim on day 6 the marked tile is Day1.
      const std::string tile = kWindow + "/Days/Day" + std::to_string(k + 1);
      EXPECT_EQ(TextAt(w.engine, tile + "/Daytxt"), "Day " + std::to_string(k + 1));
      EXPECT_EQ(At(w.engine, tile + "/Hover").activeSelf(), k == c.nextDay) << tile;
      EXPECT_EQ(Component<engine::Button>(w.engine, tile).interactable, k == c.nextDay) << tile;
    }
  }
}

// A ball's day shows the ball it gives, in that ball's own texture; a coin day shows no ball.
TEST_F(DailyReward, ABallsTileShowsTheBallItGives) {
  Open();
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE("day " + std::to_string(k));
    const std::string tile = kWindow + "/Days/Day" + std::to_string(k + 1);
    const auto& icon = Component<engine::Image>(world.engine, tile + "/Icon");
    if (Component<DailyRewardBtnListner>(world.engine, tile).IsDynamicRewrad) {
      EXPECT_EQ(icon.shape, engine::UiShape::Ball);
      // The expected ball comes from the same reward table that the claims pay from, so a tile
      // cannot promise one ball while the table holds another.
      EXPECT_EQ(icon.texture,
                GunSelection_Gun::TextureOf(Constants::dailyRewardDynamic[static_cast<size_t>(k)]));
    } else {
      EXPECT_EQ(icon.texture, nullptr);
    }
  }
  // The days that give balls: the third and the sixth.
  EXPECT_NE(Component<engine::Image>(world.engine, kWindow + "/Days/Day3/Icon").texture, nullptr);
  EXPECT_NE(Component<engine::Image>(world.engine, kWindow + "/Days/Day6/Icon").texture, nullptr);
}

// A stored day the table does not hold (a damaged store, an edit) reads as day 0, with one
// error naming it: the header and tiles show day 0, the claim pays day 0's 1000 coins and the
// cycle goes on from day 1. Nothing is rewritten before the claim.
TEST_F(DailyReward, AStoredDayOutsideTheTableReadsAsDayZero) {
  // The nearest values on both sides of the valid days 0 to 6, then the extremes of int.
  for (const int stored :
       {7, std::numeric_limits<int>::max(), -1, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE("day " + std::to_string(stored));
    GameWorld w;
    w.device = engine::Device({}, TickingClock(start));
    Prefs::SetInt(Constants::DailyRewardDay, stored);
    DateTimePrefs::Set(Constants::NextDailyRewardTime, start + Hours(-1));
    // The capture has to exist before the spawn, since the error is expected while the panel
    // starts.
    engine::Log::Capture log;
    w.Spawn(MenuFixtureScene());
    w.Frames(2);
    EXPECT_TRUE(log.Contains("DailyRewardDay " + std::to_string(stored) +
                             " is no day of the reward table; it reads as day 0"));
    EXPECT_EQ(Prefs::GetInt(Constants::DailyRewardDay), stored);
    EXPECT_EQ(TextAt(w.engine, kWindow + "/Daytext"), "Day 0");
    EXPECT_TRUE(At(w.engine, kWindow + "/Days/Day1/Hover").activeSelf());
    ASSERT_TRUE(Click(w.engine, kWindow + "/Claim"));
    EXPECT_EQ(Prefs::GetInt(Constants::Totalreward), 1000);
    EXPECT_EQ(Prefs::GetInt(Constants::DailyRewardDay), 1);
    EXPECT_EQ(TextAt(w.engine, kWindow + "/Daytext"), "Day 1");
    EXPECT_TRUE(At(w.engine, kWindow + "/NextDayVideo").activeSelf());
  }
}

TEST_F(DailyReward, TheHandlerOpensThePanelOnlyOnceTheClaimIsDue) {
  // The panel starts shown, as on a first run; a stored time decides from then on.
  DateTimePrefs::Set(Constants::NextDailyRewardTime, start + Hours(2));
  Open();
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_TRUE(Panel().dailyrewardclaimed);
  EXPECT_EQ(StoredNext(), start + Hours(2)) << "closing must not overwrite the stored time";

  // Hiding and showing the main menu makes the handler compare the clock with the stored time
  // again, as a return to the menu would.
  auto showMenu = [&] {
    At(world.engine, "Canvas/MainMenuPanel").SetActive(false);
    At(world.engine, "Canvas/MainMenuPanel").SetActive(true);
    world.Frames(1);
  };
  world.device.clock().Advance(3600);  // an hour before the claim
  showMenu();
  EXPECT_FALSE(Shown(kPanel));
  // Together with the first step this is 7201 seconds, one second past the two hours stored above.
  world.device.clock().Advance(3601);
  showMenu();
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_FALSE(Panel().dailyrewardclaimed);
  EXPECT_TRUE(Shown(kWindow + "/Claim"));
}

TEST_F(DailyReward, BeforeTheClaimTimeThePanelOffersTheVideoUnlessADayOrMoreIsLeft) {
  struct Case {
    double hoursLeft;
    int day;
    bool videoShown;
  };
  // The first two rows have less than a day left, 23.9 hours being just under the limit. The third
  // is over it. The last has only 5 hours left, but day 6 ends the cycle and offers no video.
  const Case cases[] = {{5, 0, true}, {23.9, 5, true}, {25, 2, false}, {5, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hoursLeft) + " h left on day " + std::to_string(c.day));
    GameWorld w;
    w.device = engine::Device({}, TickingClock(start));
    Prefs::SetInt(Constants::DailyRewardDay, c.day);
    DateTimePrefs::Set(Constants::NextDailyRewardTime, start + Hours(c.hoursLeft));
    w.Spawn(MenuFixtureScene());
    // The panel shown while not due: the close button, and the video by the rule.
    At(w.engine, kPanel).SetActive(true);
    w.Frames(1);
    EXPECT_FALSE(At(w.engine, kWindow + "/Claim").activeSelf());
    EXPECT_TRUE(At(w.engine, kWindow + "/Close").activeSelf());
    EXPECT_EQ(At(w.engine, kWindow + "/NextDayVideo").activeSelf(), c.videoShown);
  }
}

TEST_F(DailyReward, SettingTheClockBackAfterAClaimHidesTheVideo) {
  DueOn(3);
  Open();
  ASSERT_TRUE(Click(world.engine, kWindow + "/Claim"));
  ASSERT_TRUE(Shown(kWindow + "/NextDayVideo"));
  // The claim put the next one about 24 hours ahead; two hours back makes that about 26, which
  // falls under the rule that hides the video when a day or more is left.
  world.device.clock().Advance(-2 * 3600);
  // Called directly, so the button is judged again without reopening the panel.
  Panel().NoRewardShowHandling();
  EXPECT_FALSE(Shown(kWindow + "/NextDayVideo"));
}

TEST_F(DailyReward, ADayLaterTheNextDayIsClaimed) {
  Open();
  ASSERT_TRUE(Click(world.engine, kWindow + "/Claim"));
  ASSERT_TRUE(Click(world.engine, kWindow + "/Close"));
  EXPECT_FALSE(Shown(kPanel));
  // The menu again, 25 hours on.
  for (const char* root : {"Canvas", "UIManager", "SoundsManager"})
    world.engine.Destroy(At(world.engine, root));
  world.Frames(1);
  world.device.clock().Advance(25 * 3600);
  Open();
  ASSERT_TRUE(Shown(kPanel));
  EXPECT_EQ(TextAt(world.engine, kWindow + "/Daytext"), "Day 1");
  ASSERT_TRUE(Click(world.engine, kWindow + "/Claim"));
  // 1000 coins for day 0 and 120 for day 1.
  EXPECT_EQ(Prefs::GetInt(Constants::Totalreward), 1120);
  EXPECT_EQ(Prefs::GetInt(Constants::DailyRewardDay), 2);
}

}  // namespace

namespace {

// The scene holds just a canvas and the panel, with no message popup or panel list to call on. The
// claim must still pay, and must not bring a UIManager into being.
TEST_F(DailyReward, APanelWithoutAPanelListPaysAndMakesNoPopup) {
  world.Spawn(R"({"include": ["menu/daily_reward.json"], "objects": [
    {"use": "Canvas", "children": [{"use": "DailyRewardPanel"}]}]})");
  world.Frames(1);
  ASSERT_TRUE(Click(world.engine, kWindow + "/Claim"));
  EXPECT_EQ(Prefs::GetInt(Constants::Totalreward), 1000);
  EXPECT_EQ(world.engine.FindPath("UIManager"), nullptr);
}

}  // namespace
