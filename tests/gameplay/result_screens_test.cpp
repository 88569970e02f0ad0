#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/level_screen_world.h"
#include "global/constants.h"
#include "ui/level_complete_listner.h"
#include "ui/level_fail_listner.h"
#include "ui/web_addresses.h"

using engine::Prefs;

namespace {

std::string UnlockKey(int mode) {
  return "lastUnlockedLevel" + std::to_string(mode);
}

struct ResultScreens : LevelScreenWorld {
  LevelCompleteListner& Complete() {
    return *At("HUD/CompletePanel").GetComponent<LevelCompleteListner>();
  }
  // The level is won: the controller opens the complete panel, whose start runs next frame.
  void Win() {
    controller->LevelCompleteHandling();
    world.Frames(1);
  }
  void Lose() {
    controller->LevelFailHandling();
    world.Frames(1);
  }
  // The scene load a button asked for has been carried out (or refused for a scene that is not
  // in the list yet).
  bool Loaded(const std::string& scene) {
    return world.engine.currentSceneName() == scene ||
           log.Contains("Scene \"" + scene + "\" is not in the scene list; nothing loaded");
  }
};

struct NextCase {
  const char* name;
  int mode, level, unlocked;
  int unlockedAfter;
  // Which button group the win leaves up: 3, 2, or 0 for neither touched.
  int group;
  int nextMode, nextLevel;
  const char* scene;
};

void PrintTo(const NextCase& c, std::ostream* os) {
  *os << c.name;
}

class NextLevel : public ResultScreens, public ::testing::WithParamInterface<NextCase> {};

}  // namespace

// A win opens the next level only when it was played at the furthest reach, and Next follows
// the stored unlock index, not the level just played.
TEST_P(NextLevel, UnlocksAndAdvancesByTheStoredIndex) {
  const NextCase c = GetParam();
  StartLevel(c.mode, c.level);
  Prefs::SetInt(UnlockKey(c.mode), c.unlocked);
  Prefs::SetInt(PrefKeys::kTotalLevelreward, 1000);
  // Both groups up, a state no rule leaves, so an untouched pair shows it.
  At("HUD/CompletePanel/Card/Buttons2").SetActive(true);
  At("HUD/CompletePanel/Card/Buttons3").SetActive(true);
  Win();
  EXPECT_EQ(Prefs::GetInt(UnlockKey(c.mode)), c.unlockedAfter);
  EXPECT_EQ(Shown("HUD/CompletePanel/Card/Buttons3"), c.group != 2);
  EXPECT_EQ(Shown("HUD/CompletePanel/Card/Buttons2"), c.group != 3);
  const int paid = Coins() - 1000;
  EXPECT_GE(paid, 400);
  EXPECT_LE(paid, 798);
  EXPECT_EQ(paid, Complete().coinsReward) << "paid at once, before the count-up shows it";
  EXPECT_EQ(TextOf("HUD/CompletePanel/Card/TotalRow/Value"), "");
  EXPECT_TRUE(log.Contains("Lvl_complete_Mode_" + std::string(c.mode == 0 ? "World" : "") +
                           "_Level_" + std::to_string(c.level)));

  Complete().OnPress_Next();
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kLastSelectedMode), c.nextMode);
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kLastSelectedLevel), c.nextLevel);
  EXPECT_FALSE(Shown("HUD/CompletePanel"));
  EXPECT_TRUE(Shown("HUD/Loadingpanel"));
  world.Run(1.9);
  EXPECT_FALSE(Loaded(c.scene));
  world.Run(0.2);
  EXPECT_TRUE(Loaded(c.scene));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextLevel,
    ::testing::Values(
        NextCase{"FirstWinOpensLevelOne", 0, 0, 0, 1, 3, 0, 1, "GamePlay1"},
        NextCase{"AnEarlierLevelOpensNothing", 0, 2, 5, 5, 0, 0, 3, "GamePlay1"},
        NextCase{"TheLastLevelWithAllOpen", 0, 49, 49, 49, 2, 1, 49, "GamePlay2"},
        NextCase{"LevelFortyEightMovesToTheNextMode", 0, 48, 48, 49, 3, 1, 48, "GamePlay2"},
        NextCase{"TheLastModeStaysWhereItIs", 5, 48, 48, 49, 3, 5, 48, "GamePlay1"},
        NextCase{"ModeOneLevelZeroGoesOnInGamePlay2", 1, 0, 0, 1, 3, 1, 1, "GamePlay2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each phase stops at the last step of 20 that does not pass its target, so the total shown
// can fall short of the total paid.
TEST_F(ResultScreens, TheCountUpShowsWholeStepsOfTwentyWithAPulseAndACoinEach) {
  StartLevel(0, 0);
  Win();
  LevelCompleteListner& panel = Complete();
  // The drawn figures give way to the ones under test.
  panel.StopAllRoutines();
  panel.stuntBonus = 437;
  panel.levelBonus = 215;
  panel.coinsReward = 652;
  const int before = Coins();
  panel.RewardPlayer();
  EXPECT_EQ(Coins(), before + 652) << "the whole draw is credited, not what the count shows";
  world.haptics.Clear();
  world.audio.ClearEvents();
  panel.StartRoutine(panel.CR_CoinsAnimation());
  world.Run(0.95);
  EXPECT_TRUE(world.haptics.pulses().empty()) << "a second's wait first";
  world.Run(3.0);
  EXPECT_EQ(TextOf("HUD/CompletePanel/Card/StuntRow/Value"), "420");
  EXPECT_EQ(TextOf("HUD/CompletePanel/Card/LevelRow/Value"), "200");
  EXPECT_EQ(TextOf("HUD/CompletePanel/Card/TotalRow/Value"), "620");
  EXPECT_EQ(panel.totalCoins, 620);
  const size_t steps = 21 + 10 + 31;
  ASSERT_EQ(world.haptics.pulses().size(), steps);
  for (const auto& pulse : world.haptics.pulses()) EXPECT_FLOAT_EQ(pulse.duration, 0.01f);
  const auto& events = world.audio.events();
  EXPECT_EQ(static_cast<size_t>(std::count_if(events.begin(), events.end(),
                                              [](const auto& e) { return e.clip == "coin"; })),
            steps);
}

TEST_F(ResultScreens, BonusDrawsStayWithinTheirBoundsAndReachBothEnds) {
  StartLevel(0, 0);
  Win();
  LevelCompleteListner& panel = Complete();
  int lowStunt = INT_MAX, highStunt = 0, lowLevel = INT_MAX, highLevel = 0;
  for (int draw = 0; draw < 4000; ++draw) {
    panel.HandleRewards();
    panel.StopAllRoutines();
    lowStunt = std::min(lowStunt, panel.stuntBonus);
    highStunt = std::max(highStunt, panel.stuntBonus);
    lowLevel = std::min(lowLevel, panel.levelBonus);
    highLevel = std::max(highLevel, panel.levelBonus);
    ASSERT_EQ(panel.coinsReward, panel.stuntBonus + panel.levelBonus);
  }
  EXPECT_EQ(lowStunt, 300);
  EXPECT_EQ(highStunt, 499);
  EXPECT_EQ(lowLevel, 100);
  EXPECT_EQ(highLevel, 299);
}

// The consolation coins count up in fives over about twenty frames after a second's wait, and
// are paid only when the count has ended: a panel left before that pays nothing.
TEST_F(ResultScreens, ALossCountsUpToAHundredAndPaysAtTheEnd) {
  StartLevel(1, 3);
  Prefs::SetInt(PrefKeys::kTotalLevelreward, 7);
  Lose();
  EXPECT_TRUE(log.Contains("Lvl_Fail_Mode__Level_3"));
  std::vector<std::string> shown;
  int coinsWhenAtHundred = -1;
  double firstStepAt = -1;
  for (int frame = 0; frame < 180; ++frame) {
    world.Frames(1);
    const std::string label = TextOf("HUD/FailPanel/Card/CoinsRow/Value");
    if (label.empty() || (!shown.empty() && shown.back() == label)) continue;
    if (shown.empty()) firstStepAt = frame * GameWorld::kFrame;
    shown.push_back(label);
    if (label == "100") coinsWhenAtHundred = Coins();
  }
  ASSERT_EQ(shown.size(), 20u);
  for (size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k], std::to_string(5 * (k + 1)));
  EXPECT_NEAR(firstStepAt, 1.0, 2 * GameWorld::kFrame);
  EXPECT_EQ(coinsWhenAtHundred, 7);
  EXPECT_EQ(Coins(), 107);
}

TEST_F(ResultScreens, AFailPanelLeftDuringItsCountPaysNothing) {
  StartLevel(0, 3);
  Lose();
  world.Run(1.1);
  EXPECT_FALSE(TextOf("HUD/FailPanel/Card/CoinsRow/Value").empty());
  EXPECT_TRUE(Press("HUD/FailPanel/Card/Buttons/Restart"));
  world.Run(1.0);
  EXPECT_EQ(Coins(), 0);
}

struct LeaveCase {
  const char* name;
  // Opens the panel under test.
  void (*open)(ResultScreens&);
  const char* button;
  const char* event;
  const char* scene;
  double delay;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.name;
}

class LeaveLevel : public ResultScreens, public ::testing::WithParamInterface<LeaveCase> {};

// Every button that leaves a level clicks, writes its event, shows the loading cover, hides its
// panel at once and loads its scene after its delay in game time.
TEST_P(LeaveLevel, WritesItsEventAndLoadsItsSceneAfterItsDelay) {
  const LeaveCase c = GetParam();
  StartLevel(0, 7);
  c.open(*this);
  const std::string panel = std::string(c.button).substr(0, std::string(c.button).find("/Card"));
  world.audio.ClearEvents();
  ASSERT_TRUE(Press(c.button));
  EXPECT_TRUE(log.Contains(c.event));
  ASSERT_FALSE(world.audio.events().empty());
  EXPECT_EQ(world.audio.events()[0].clip, "click_game");
  EXPECT_FALSE(Shown(panel));
  EXPECT_TRUE(Shown("HUD/Loadingpanel"));
  EXPECT_EQ(world.engine.timeScale(), 1.0f) << "the wait counts from the press";
  world.Run(c.delay - 0.1);
  EXPECT_FALSE(Loaded(c.scene));
  world.Run(0.2);
  EXPECT_TRUE(Loaded(c.scene));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LeaveLevel,
    ::testing::Values(
        LeaveCase{"CompleteHome", [](ResultScreens& s) { s.Win(); },
                  "HUD/CompletePanel/Card/Buttons3/Home", "World_7_Cmplte_HomePress", "MainMenu",
                  2},
        LeaveCase{"CompleteRestart", [](ResultScreens& s) { s.Win(); },
                  "HUD/CompletePanel/Card/Buttons3/Restart",
                  "World_7_LevelComplete_Restart_Pressed", "GamePlay1", 2},
        LeaveCase{"FailHome", [](ResultScreens& s) { s.Lose(); }, "HUD/FailPanel/Card/Buttons/Home",
                  "World_7_LevelFail_Home_Pressed", "MainMenu", 2},
        LeaveCase{"FailRestart", [](ResultScreens& s) { s.Lose(); },
                  "HUD/FailPanel/Card/Buttons/Restart", "World_7_LevelFail_Restart_Pressed",
                  "GamePlay1", 2},
        LeaveCase{"PauseHome", [](ResultScreens& s) { s.Press("HUD/InGameUI/PauseButton"); },
                  "HUD/PausePanel/Card/Home", "World_7_PauseHome_Press", "MainMenu", 3},
        LeaveCase{"PauseRestart", [](ResultScreens& s) { s.Press("HUD/InGameUI/PauseButton"); },
                  "HUD/PausePanel/Card/Restart", "World_7_Pause_Restart", "GamePlay1", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The rate-us prompt opens over the complete panel and hands back to it: the count-up goes on
// behind it, and Rate stores the choice and opens the store page.
TEST_F(ResultScreens, RateUsOpensOverTheCompletePanelAndHandsBack) {
  StartLevel(0, 0);
  Win();
  ASSERT_TRUE(Press("HUD/CompletePanel/RateUs"));
  EXPECT_TRUE(Shown("HUD/RateUsPanel"));
  EXPECT_TRUE(Shown("HUD/CompletePanel"));
  world.Run(3.0);
  EXPECT_NE(TextOf("HUD/CompletePanel/Card/TotalRow/Value"), "") << "the count-up went on";
  ASSERT_TRUE(Press("HUD/RateUsPanel/Card/Rate"));
  EXPECT_TRUE(log.Contains("RateUs_Pressed"));
  EXPECT_FALSE(Shown("HUD/RateUsPanel"));
  EXPECT_TRUE(Shown("HUD/CompletePanel"));
  ASSERT_EQ(world.device.openedUrls().size(), 1u);
  EXPECT_EQ(world.device.openedUrls()[0], WebAddresses::Configured().storeListing);
  EXPECT_TRUE(Constants::GetBoolpref("AppRated"));
  // Shown again, the panel leaves the rate button out once the player has rated.
  At("HUD/CompletePanel").SetActive(false);
  At("HUD/CompletePanel").SetActive(true);
  EXPECT_FALSE(Shown("HUD/CompletePanel/RateUs"));
}
