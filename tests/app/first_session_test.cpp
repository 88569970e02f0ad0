#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"

// A new player's first session, driven as a player drives it, through the real program from an
// empty data folder: the privacy prompt, the ads' consent, the main menu with its daily reward,
// a ball, mode 0, level 1, a theme and an environment, the loading screen, a level nobody
// shoots in until its clock runs out, the fail panel's consolation coins, and Home.
TEST_F(Program, AFirstSessionGoesFromThePrivacyPromptThroughEveryChoiceIntoALevelAndHome) {
  std::filesystem::create_directories(dir);
  const std::filesystem::path claimed = dir / "claimed.json", inLevel = dir / "level.json",
                              failed = dir / "failed.json", home = dir / "home.json";
  std::ofstream(dir / "session.txt")
      << "at 1 press Canvas/PrivacyPolicy/Yes\n"
      // The ads start 3 s into the splash and ask for consent first, holding the game.
      << "at 4.5 consent accept\n"
      // The menu comes 10 s of game time after the answer; a first start's daily reward
      // covers it.
      << "at 14 press Canvas/DailyRewardPanel/Window/Claim\n"
      << "at 14.5 press Canvas/MessagePopup/Okay\n"
      << "at 15 press Canvas/DailyRewardPanel/Window/Close\n"
      << "at 15.2 dump " << claimed.string() << "\n"
      << "at 15.5 press Canvas/MainMenuPanel/Play\n"
      << "at 16 press Canvas/BallPanel/Select\n"
      << "at 16.5 press Canvas/ModePanel/Mode1\n"
      << "at 17 press Canvas/LevelPanel/Grid/Level1\n"
      << "at 17.5 press Canvas/ThemePanel/Classic\n"
      << "at 18 press Canvas/EnvironmentPanel/Arena\n"
      // The loading scene a second later, its bar 1 s + 3.33 s, then level 0's 60 s clock and
      // the fail panel 2 s after it, paying once its count-up is done.
      << "at 32 dump " << inLevel.string() << "\n"
      << "at 96 dump " << failed.string() << "\n"
      << "at 97 press HUD/FailPanel/Card/Buttons/Home\n"
      << "at 104 dump " << home.string() << "\n";
  const Result r = Rimshot({"--headless", "--data-dir", Dir() + "/data", "--script",
                            (dir / "session.txt").string(), "--max-seconds", "105"});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  for (const char* line :
       {"I PrivacyPolicy_Press_Yes\nI Loading Scene\nI PrivacyPolicy_Press_Close",
        "I QV >> UMP:ConsetGathered\n", "I MainMenu_Press_Next\n", "I Selected_Mode_World\n",
        "I Level_started_Mode_World_Lvl_0\n", "I Lvl_Fail_Mode_World_Level_0\n",
        "I World_0_LevelFail_Home_Pressed\nI Loading Scene\n"})
    EXPECT_EQ(r.Count(line), 1u) << line << "\n" << r.out;
  EXPECT_LT(r.out.find("I Level_started_Mode_World_Lvl_0"),
            r.out.find("I Lvl_Fail_Mode_World_Level_0"));

  EXPECT_EQ(ControlText(claimed, "Canvas/MainMenuPanel/Coins"), "1000") << "the day's coins shown";
  EXPECT_EQ(ControlText(inLevel, "HUD/InGameUI/PauseButton"), "") << "in the level";
  EXPECT_EQ(ControlText(failed, "HUD/FailPanel/Card/Buttons/Home"), "HOME");
  // The day's 1000 and the level's 100.
  EXPECT_EQ(ControlText(home, "Canvas/MainMenuPanel/Coins"), "1100");
  EXPECT_EQ(ControlText(home, "Canvas/DailyRewardPanel/Window/Claim"), "(absent)")
      << "claimed today";
  const auto saved = [&](const char* key) {
    return Rimshot({"prefs", "get", key, "--data-dir", Dir() + "/data"}).out;
  };
  EXPECT_EQ(saved("TotalLevelreward"), "1100\n");
  EXPECT_EQ(saved("UserConsent"), "1\n");
  EXPECT_EQ(saved("lastselectedMode"), "0\n");
  EXPECT_EQ(saved("lastselectedLevel"), "0\n");
  EXPECT_EQ(saved("SelectTheme"), "0\n");
  EXPECT_EQ(saved("lastselectedEnv"), "0\n");
  EXPECT_EQ(saved("LastSelectedVehicle"), "0\n");
}
