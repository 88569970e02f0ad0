#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/run_program.h"
#include "render/virtual_display.h"

// In a window, as a player: the graphics quality chosen in the menu's settings, a level played
// and left for the menu, the program closed; a second start on the same data folder, in a larger
// window, comes through the splash with the choice in force and takes its native resolution
// from the new window, not from the first run's.
TEST_F(Program, TheGraphicsQualityChosenInAWindowHoldsThroughALevelAndARestart) {
  // A display of its own: on one shared with other tests, a window opening takes the focus from
  // this game, whose level would then stand paused under the script's presses.
  const VirtualDisplay display;
  ASSERT_TRUE(display.error().empty()) << display.error();
  const std::filesystem::path data = dir / "data", home = dir / "home.json",
                              again = dir / "again.json", shown = dir / "again.png";
  ConsentAnsweredBefore(data);
  ASSERT_EQ(
      Rimshot({"prefs", "set", "UserConsent", "int", "1", "--data-dir", data.string()}).exitCode,
      0);
  const auto saved = [&](const char* key) {
    const Result r = Rimshot({"prefs", "get", key, "--data-dir", data.string()});
    return r.exitCode == 0 ? r.stdOut.substr(0, r.stdOut.find('\n')) : "(absent)";
  };

  std::ofstream(dir / "first.txt") << "at 1.5 press Canvas/DailyRewardPanel/Window/Claim\n"
                                      "at 2 press Canvas/MessagePopup/Okay\n"
                                      "at 2.5 press Canvas/DailyRewardPanel/Window/Close\n"
                                      "at 3 press Canvas/MainMenuPanel/Settings\n"
                                      "at 3.5 press Canvas/SettingsPanel/Window/Quality/Low\n"
                                      "at 4 press Canvas/SettingsPanel/Window/Close\n"
                                      "at 4.5 press Canvas/MainMenuPanel/Play\n"
                                      "at 5 press Canvas/BallPanel/Select\n"
                                      "at 5.5 press Canvas/ModePanel/Mode1\n"
                                      "at 6 press Canvas/LevelPanel/Grid/Level1\n"
                                      "at 6.5 press Canvas/ThemePanel/Classic\n"
                                      "at 7 press Canvas/EnvironmentPanel/Arena\n"
                                      // The loading screen's bar, then the level.
                                      "at 14 press HUD/InGameUI/PauseButton\n"
                                      "at 14.5 press HUD/PausePanel/Card/Home\n"
                                      "at 20.5 dump " +
                                          home.string() +
                                          "\n"
                                          "at 21 press Canvas/MainMenuPanel/Quit\n"
                                          "at 21.5 press Canvas/QuitPanel/Yes\n";
  // Offline: no ad comes between the presses.
  const Result played = Rimshot({"--offline", "--scene", "MainMenu", "--data-dir", data.string(),
                                 "--script", (dir / "first.txt").string(), "--max-seconds", "32"});
  ASSERT_EQ(played.exitCode, 0) << played.out;
  EXPECT_EQ(("\n" + played.out).find("\nE "), std::string::npos) << played.out;
  EXPECT_EQ(played.Count("I Level_started_Mode_World_Lvl_0\n"), 1u) << played.out;
  EXPECT_EQ(played.Count("I Quit_Press_Yes\n"), 1u) << played.out;
  EXPECT_EQ(ControlText(home, "Canvas/MainMenuPanel/Play"), "PLAY") << "back in the menu";
  EXPECT_EQ(saved("GraphicsQuality"), "0");
  EXPECT_EQ(saved("OriginalResolutionWidth"), "540");
  EXPECT_EQ(saved("OriginalResolutionHeight"), "960");

  // The second start comes through the splash (whose ad manager applies the level a run starts
  // with) to the menu and opens the settings panel.
  std::ofstream(dir / "second.txt") << "at 11 press Canvas/MainMenuPanel/Settings\n"
                                       "at 12 dump " +
                                           again.string() +
                                           "\n"
                                           "at 12 screenshot " +
                                           shown.string() +
                                           "\n"
                                           "at 12.5 press Canvas/SettingsPanel/Window/Close\n"
                                           "at 13 press Canvas/MainMenuPanel/Quit\n"
                                           "at 13.5 press Canvas/QuitPanel/Yes\n";
  const Result restarted =
      Rimshot({"--offline", "--size", "1280x720", "--data-dir", data.string(), "--script",
               (dir / "second.txt").string(), "--max-seconds", "24"});
  ASSERT_EQ(restarted.exitCode, 0) << restarted.out;
  EXPECT_EQ(("\n" + restarted.out).find("\nE "), std::string::npos) << restarted.out;
  EXPECT_EQ(restarted.Count("I Quit_Press_Yes\n"), 1u) << restarted.out;
  EXPECT_EQ(ControlText(again, "Canvas/SettingsPanel/Window/Quality/Low"), "LOW") << "shown";
  EXPECT_TRUE(std::filesystem::exists(shown));
  EXPECT_EQ(saved("GraphicsQuality"), "0") << "kept, not replaced by the memory's level";
  EXPECT_EQ(saved("OriginalResolutionWidth"), "1280");
  EXPECT_EQ(saved("OriginalResolutionHeight"), "720");
}
