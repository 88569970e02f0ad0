#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/level_screen_world.h"
#include "global/array_prefs.h"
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
  // The same on the furthest level reached, so the panel offers Next.
  void WinAtTheFurthestLevel() {
    Prefs::SetInt(UnlockKey(Prefs::GetInt(PrefKeys::kLastSelectedMode)),
                  Prefs::GetInt(PrefKeys::kLastSelectedLevel));
    Win();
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
  // The stored "ModesUnlocked" (absent when empty) and the unlock index of the mode after.
  std::vector<bool> modes;
  int nextModeUnlocked;
  int unlockedAfter;
  // Which button group the win leaves up: 3 (with Next), 2 (without), or 0 for neither touched.
  int group;
  int nextMode, nextLevel;
  const char* scene;
};

void PrintTo(const NextCase& c, std::ostream* os) {
  *os << c.name;
}

class NextLevel : public ResultScreens, public ::testing::WithParamInterface<NextCase> {};

const std::vector<bool> kModeZero = {true, false, false, false, false};
const std::vector<bool> kModesZeroAndOne = {true, true, false, false, false};
const std::vector<bool> kEveryMode = {true, true, true, true, true};

}  // namespace

// A win opens the next level only when it was played at the furthest reach, and Next leads only
// to a level that exists and is open: the level after the one won, or after a mode's last level
// the next mode where it is open, at the level reached there. Where there is none the panel
// offers no Next, and a press that gets through anyway plays the same level again.
TEST_P(NextLevel, LeadsOnlyToALevelThatExistsAndIsOpen) {
  const NextCase c = GetParam();
  StartLevel(c.mode, c.level);
  Prefs::SetInt(UnlockKey(c.mode), c.unlocked);
  Prefs::SetInt(UnlockKey(c.mode + 1), c.nextModeUnlocked);
  if (!c.modes.empty()) ArrayPrefs::SetBoolArray("ModesUnlocked", c.modes);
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
        NextCase{"FirstWinOpensLevelOne", 0, 0, 0, kModeZero, 0, 1, 3, 0, 1, "GamePlay1"},
        NextCase{"AnEarlierLevelOpensNothing", 0, 2, 5, kModeZero, 0, 5, 0, 0, 3, "GamePlay1"},
        NextCase{"LevelFortyEightLeadsToLevelFortyNine", 0, 48, 48, kEveryMode, 0, 49, 3, 0, 49,
                 "GamePlay1"},
        NextCase{"TheLastLevelLeadsToTheNextModeWhereItHasGot", 0, 49, 49, kModesZeroAndOne, 6, 49,
                 3, 1, 6, "GamePlay2"},
        NextCase{"TheLastLevelWithTheNextModeLocked", 0, 49, 49, kModeZero, 0, 49, 2, 0, 49,
                 "GamePlay1"},
        NextCase{"TheLastLevelBeforeTheModePanelWasEverShown",
                 0,
                 49,
                 49,
                 {},
                 0,
                 49,
                 2,
                 0,
                 49,
                 "GamePlay1"},
        NextCase{"TheLastLevelOfTheLastMode", 4, 49, 49, kEveryMode, 49, 49, 2, 4, 49, "GamePlay5"},
        NextCase{"AModeTheGameDoesNotHave", 5, 48, 48, kEveryMode, 0, 49, 2, 5, 48, "GamePlay1"},
        // Stores that an earlier Next walked past a lock: no further walk from there.
        NextCase{"ALevelPastTheLock", 1, 10, 2, kEveryMode, 0, 3, 2, 1, 10, "GamePlay2"},
        NextCase{"TheLastLevelPastTheLock", 1, 49, 1, kModesZeroAndOne, 0, 2, 2, 1, 49,
                 "GamePlay2"},
        NextCase{"ModeOneLevelZeroGoesOnInGamePlay2", 1, 0, 0, kModesZeroAndOne, 0, 1, 3, 1, 1,
                 "GamePlay2"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct OpeningCase {
  const char* name;
  int mode, level;  // the level won, at the mode's furthest reach
  std::vector<bool> modes;
  std::vector<std::string> flagsBefore;
  std::vector<bool> after;  // "ModesUnlocked" after the win; empty: still absent
  const char* message;      // null: none
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
  *os << c.name;
}

class ModeOpening : public ResultScreens, public ::testing::WithParamInterface<OpeningCase> {};

}  // namespace

// A won level runs the mode panel's progress rules once its unlock index has moved on, so a
// player who goes from level to level by Next passes through each rule's window: the mode opens
// and is announced over the complete panel, and the selection stays on the level won.
TEST_P(ModeOpening, AWinRunsTheModeRulesOnTheNewUnlockIndex) {
  const OpeningCase c = GetParam();
  StartLevel(c.mode, c.level);
  Prefs::SetInt(UnlockKey(c.mode), c.level);
  if (!c.modes.empty()) ArrayPrefs::SetBoolArray("ModesUnlocked", c.modes);
  for (const std::string& flag : c.flagsBefore) Prefs::SetInt(flag, 1);
  Win();
  EXPECT_EQ(ArrayPrefs::GetBoolArray("ModesUnlocked"), c.after);
  EXPECT_EQ(Shown("HUD/MessagePopup"), c.message != nullptr);
  if (c.message) {
    EXPECT_EQ(TextOf("HUD/MessagePopup/Title"), "Congratulations");
    EXPECT_EQ(TextOf("HUD/MessagePopup/Body"), c.message);
  }
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kLastSelectedMode), c.mode);
  Complete().OnPress_Next();
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kLastSelectedMode), c.mode);
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kLastSelectedLevel), c.level + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModeOpening,
    ::testing::Values(
        OpeningCase{"TheFourthWinOfModeZeroOpensModeOne",
                    0,
                    3,
                    kModeZero,
                    {},
                    kModesZeroAndOne,
                    "Congratulations your Second Mode Unlock Enjoy with This Fantasic Mode "},
        OpeningCase{"TheThirdWinOpensNothing", 0, 2, kModeZero, {}, kModeZero, nullptr},
        OpeningCase{"ModeZeroAtTheTopOfItsWindow",
                    0,
                    12,
                    kModeZero,
                    {},
                    kModesZeroAndOne,
                    "Congratulations your Second Mode Unlock Enjoy with This Fantasic Mode "},
        OpeningCase{"ModeZeroPastItsWindow", 0, 13, kModeZero, {}, kModeZero, nullptr},
        OpeningCase{"ModeOneAlreadyGranted",
                    0,
                    3,
                    kModesZeroAndOne,
                    {"Mode2Unlock"},
                    kModesZeroAndOne,
                    nullptr},
        OpeningCase{"ModeOneOpensModeTwo",
                    1,
                    3,
                    kModesZeroAndOne,
                    {"Mode2Unlock"},
                    {true, true, true, false, false},
                    "Congratulations your Third Mode Unlock Enjoy with This Fantasic Mode "},
        OpeningCase{"ModeOneOpensModeThree",
                    1,
                    8,
                    {true, true, true, false, false},
                    {"Mode2Unlock", "Mode3Unlock"},
                    {true, true, true, true, false},
                    "Congratulations your Fourth Mode Unlock Enjoy with This Fantasic Mode "},
        OpeningCase{"ModeThreeOpensModeFour",
                    3,
                    3,
                    {true, false, false, true, false},
                    {},
                    {true, true, false, true, true},
                    "Congratulations your Fifth Mode Unlock Enjoy with This Fantasic Mode "},
        OpeningCase{"BeforeTheModePanelWasEverShown", 0, 3, {}, {}, {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Each phase counts in steps of 20 and ends on its own figure, the last step a short one, so
// the total shown is the total paid.
TEST_F(ResultScreens, TheCountUpEndsOnTheCoinsPaidWithAPulseAndACoinEachStep) {
  Prefs::SetInt(PrefKeys::kVibration, 1);  // the player has vibration on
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
  EXPECT_EQ(Coins(), before + 652);
  world.haptics.Clear();
  world.audio.ClearEvents();
  panel.StartRoutine(panel.CR_CoinsAnimation());
  world.Run(0.95);
  EXPECT_TRUE(world.haptics.pulses().empty()) << "a second's wait first";
  world.Run(3.0);
  EXPECT_EQ(TextOf("HUD/CompletePanel/Card/StuntRow/Value"), "437");
  EXPECT_EQ(TextOf("HUD/CompletePanel/Card/LevelRow/Value"), "215");
  EXPECT_EQ(TextOf("HUD/CompletePanel/Card/TotalRow/Value"), "652");
  EXPECT_EQ(panel.totalCoins, 652);
  const size_t steps = 22 + 11 + 33;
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

struct HintCase {
  int goals;
  const char* hint;
};

void PrintTo(const HintCase& c, std::ostream* os) {
  *os << c.goals << " goals";
}

class FailHint : public ResultScreens, public ::testing::WithParamInterface<HintCase> {};

// The line under the fail panel's title fits the level: "So close" only after goals short of
// the target, a word on the shot after none.
TEST_P(FailHint, FitsTheGoalsScored) {
  StartLevel(1, 0, 3, 5);
  for (int goal = 1; goal <= GetParam().goals; ++goal) hud->Set_goalcounter(goal);
  Lose();
  ASSERT_TRUE(Shown("HUD/FailPanel"));
  EXPECT_EQ(TextOf("HUD/FailPanel/Card/Title"), "LEVEL FAILED");
  EXPECT_EQ(TextOf("HUD/FailPanel/Card/Subtitle"), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, FailHint,
    ::testing::Values(HintCase{0, "Swipe up at the hoop: quicker is stronger."},
                      HintCase{1, "So close. Try again!"}, HintCase{2, "So close. Try again!"}),
    [](const auto& info) { return std::to_string(info.param.goals) + "Goals"; });

// The consolation coins count up in fives over about twenty frames after a second's wait, and
// are paid when the count has ended.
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
        LeaveCase{"CompleteHome", [](ResultScreens& s) { s.WinAtTheFurthestLevel(); },
                  "HUD/CompletePanel/Card/Buttons3/Home", "World_7_Cmplte_HomePress", "MainMenu",
                  2},
        LeaveCase{"CompleteRestart", [](ResultScreens& s) { s.WinAtTheFurthestLevel(); },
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
