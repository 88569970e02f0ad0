#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_program.h"
#include "render/virtual_display.h"

namespace {

// A choice of the settings panel as a player makes it in a 540x960 window, and the key the
// store keeps it under.
struct Setting {
  const char* name;
  const char* command;  // a script command, given while the panel is open
  const char* key;
  double value;      // what the command sets
  double tolerance;  // how near a drag comes to it
};

// The sliders' knobs start at the right end; a drag takes each to about the middle of its track,
// the music's above the quarter a level plays it at. The quality starts high.
const std::vector<Setting> kSettings = {
    {"sound", "swipe 473 757 270 757 0.3", "SoundVolume", 0.5, 0.05},
    {"music", "swipe 473 672 300 672 0.3", "MusicVolume", 0.57, 0.05},
    {"quality", "press Canvas/SettingsPanel/Window/Quality/Low", "GraphicsQuality", 0, 0},
};

// A script of one command every half second from `start`.
class Script {
 public:
  explicit Script(double start) : at_(start) {}
  Script& Then(const std::string& command) {
    text_ << "at " << at_ << " " << command << "\n";
    at_ += 0.5;
    return *this;
  }
  Script& Wait(double seconds) {
    at_ += seconds;
    return *this;
  }
  double end() const { return at_; }
  std::string text() const { return text_.str(); }

 private:
  double at_;
  std::ostringstream text_;
};

}  // namespace

// In a window, as a player: the settings set in the menu, a level played and left for the menu,
// the program closed; a second start of the program on the same data folder, through the splash
// and the settings panel, finds every setting as it was set.
TEST_F(Program, SettingsSetInAWindowHoldThroughALevelAndARestart) {
  // A display of its own: on one shared with other tests, a window opening takes the focus from
  // this game, whose level would then stand paused under the script's presses.
  const VirtualDisplay display;
  ASSERT_TRUE(display.error().empty()) << display.error();
  const std::filesystem::path data = dir / "data", inLevel = dir / "level.json",
                              home = dir / "home.json", again = dir / "again.json";
  ConsentAnsweredBefore(data);
  // The privacy prompt was answered before too: a start goes from the splash to the menu.
  ASSERT_EQ(
      Rimshot({"prefs", "set", "UserConsent", "int", "1", "--data-dir", data.string()}).exitCode,
      0);

  Script first(1.5);
  first.Then("press Canvas/DailyRewardPanel/Window/Claim")
      .Then("press Canvas/MessagePopup/Okay")
      .Then("press Canvas/DailyRewardPanel/Window/Close")
      .Then("press Canvas/MainMenuPanel/Settings");
  for (const Setting& s : kSettings) first.Then(s.command).Wait(0.5);
  first.Then("press Canvas/SettingsPanel/Window/Close")
      .Then("press Canvas/MainMenuPanel/Play")
      .Then("press Canvas/BallPanel/Select")
      .Then("press Canvas/ModePanel/Mode1")
      .Then("press Canvas/LevelPanel/Grid/Level1")
      .Then("press Canvas/ThemePanel/Classic")
      .Then("press Canvas/EnvironmentPanel/Arena")
      // The loading screen's bar, then the level.
      .Wait(7)
      .Then("dump " + inLevel.string())
      .Then("press HUD/InGameUI/PauseButton")
      .Then("press HUD/PausePanel/Card/Home")
      .Wait(6)
      .Then("dump " + home.string())
      .Then("press Canvas/MainMenuPanel/Quit")
      .Then("press Canvas/QuitPanel/Yes");
  std::ofstream(dir / "first.txt") << first.text();
  // Offline: no ad comes between the presses.
  const Result played =
      Rimshot({"--offline", "--scene", "MainMenu", "--data-dir", data.string(), "--script",
               (dir / "first.txt").string(), "--max-seconds", std::to_string(first.end() + 10)});
  ASSERT_EQ(played.exitCode, 0) << played.out;
  EXPECT_EQ(("\n" + played.out).find("\nE "), std::string::npos) << played.out;
  EXPECT_EQ(played.Count("I Quit_Press_Yes\n"), 1u) << played.out;
  EXPECT_EQ(played.Count("I Level_started_Mode_World_Lvl_0\n"), 1u) << played.out;
  EXPECT_EQ(ControlText(inLevel, "HUD/InGameUI/PauseButton"), "") << "in the level";
  EXPECT_EQ(ControlText(home, "Canvas/MainMenuPanel/Play"), "PLAY") << "back in the menu";

  const auto saved = [&](const char* key) {
    const Result r = Rimshot({"prefs", "get", key, "--data-dir", data.string()});
    return r.exitCode == 0 ? r.stdOut.substr(0, r.stdOut.find('\n')) : "(absent)";
  };
  std::vector<std::string> set;
  for (const Setting& s : kSettings) {
    SCOPED_TRACE(s.name);
    set.push_back(saved(s.key));
    ASSERT_NE(set.back(), "(absent)");
    EXPECT_NEAR(std::stod(set.back()), s.value, s.tolerance);
  }

  // The second start comes through the splash to the menu and opens the settings panel.
  Script second(11);
  second.Then("press Canvas/MainMenuPanel/Settings")
      .Then("dump " + again.string())
      .Then("press Canvas/SettingsPanel/Window/Close")
      .Then("press Canvas/MainMenuPanel/Quit")
      .Then("press Canvas/QuitPanel/Yes");
  std::ofstream(dir / "second.txt") << second.text();
  const Result restarted =
      Rimshot({"--offline", "--data-dir", data.string(), "--script", (dir / "second.txt").string(),
               "--max-seconds", std::to_string(second.end() + 10)});
  ASSERT_EQ(restarted.exitCode, 0) << restarted.out;
  EXPECT_EQ(("\n" + restarted.out).find("\nE "), std::string::npos) << restarted.out;
  EXPECT_EQ(restarted.Count("I Quit_Press_Yes\n"), 1u) << restarted.out;
  EXPECT_EQ(ControlText(again, "Canvas/SettingsPanel/Window/Close"), "CLOSE") << "panel shown";
  for (size_t i = 0; i < kSettings.size(); ++i) {
    SCOPED_TRACE(kSettings[i].name);
    EXPECT_EQ(saved(kSettings[i].key), set[i]);
  }
}
