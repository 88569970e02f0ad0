#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/coin_ledger_lines.h"
#include "app/run_program.h"

namespace {

// A new player's first start through every screen, as a player drives it: the privacy prompt,
// the consent form, the daily reward, a ball bought, the second mode opened by a video, its
// level 1 won with one swipe and its coins doubled by a video, Next, a pause, a level lost with
// a revive by video on the way, Home, a store pack paid by a video, the settings changed, Quit.
// The ads close themselves after their countdown.
constexpr const char* kFirstStart =
    "at 1 press Canvas/PrivacyPolicy/Yes\n"
    "at 4.5 consent accept\n"
    // The run's first app-open ad comes and goes; the menu follows 10 s after the answer.
    "at 14 press Canvas/DailyRewardPanel/Window/Claim\n"
    "at 14.5 press Canvas/MessagePopup/Okay\n"
    "at 15 press Canvas/DailyRewardPanel/Window/Close\n"
    "at 15.5 press Canvas/MainMenuPanel/Play\n"
    "at 16 press Canvas/BallPanel/Row/Ball1\n"
    "at 16.5 press Canvas/BallPanel/Buy\n"
    // The purchase is told on the message popup.
    "at 17 press Canvas/MessagePopup/Okay\n"
    "at 17.5 press Canvas/BallPanel/Select\n"
    "at 18.5 press Canvas/ModePanel/Mode2/Lock/Offer/WatchVideo\n"
    "at 25 press Canvas/MessagePopup/Okay\n"
    // Choosing the mode shows an interstitial.
    "at 25.5 press Canvas/ModePanel/Mode2\n"
    "at 30 press Canvas/LevelPanel/Grid/Level1\n"
    "at 30.5 press Canvas/ThemePanel/Classic\n"
    "at 31 press Canvas/EnvironmentPanel/Arena\n"
    // A quick flick from the ball to the rim.
    "at 39 swipe 270 159 270 569 0.2\n"
    // The complete panel's interstitial is over by then.
    "at 48 press HUD/CompletePanel/Double\n"
    "at 55 press HUD/CompletePanel/Card/Buttons3/Next\n"
    "at 64 press HUD/InGameUI/PauseButton\n"
    "at 68 press HUD/PausePanel/Card/Resume\n"
    // Five shots far to the side miss; the revive offer follows the last once its ball has
    // landed.
    "at 70 swipe 270 159 78 569 0.2\n"
    "at 73.5 swipe 270 159 78 569 0.2\n"
    "at 77 swipe 270 159 78 569 0.2\n"
    "at 80.5 swipe 270 159 78 569 0.2\n"
    "at 84 swipe 270 159 78 569 0.2\n"
    "at 90 press HUD/RevivePanel/WatchVideo\n"
    "at 97.5 swipe 270 159 78 569 0.2\n"
    "at 101 swipe 270 159 78 569 0.2\n"
    "at 104.5 swipe 270 159 78 569 0.2\n"
    "at 114.5 press HUD/FailPanel/Card/Buttons/Home\n"
    "at 121.5 press Canvas/MainMenuPanel/Store\n"
    "at 122.5 press Canvas/StorePanel/Window/Pack1/Watch\n"
    "at 130 press Canvas/StorePanel/Window/Close\n"
    "at 130.5 press Canvas/MainMenuPanel/Settings\n"
    // Vibration starts off; the music slider dragged down to a fifth.
    "at 131 press Canvas/SettingsPanel/Window/Vibration/Off\n"
    "at 131.5 press Canvas/SettingsPanel/Window/Quality/Low\n"
    "at 132 swipe 494 672 150 672 0.3\n"
    "at 133 press Canvas/SettingsPanel/Window/Close\n"
    "at 133.5 press Canvas/MainMenuPanel/Quit\n"
    "at 134 press Canvas/QuitPanel/Yes\n";

// `lines` occur in `out` in this order.
void InOrder(const std::string& out, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = out.find(line, at);
    ASSERT_NE(found, std::string::npos) << "no " << line << " after offset " << at << ":\n" << out;
    at = found + line.size();
  }
}

}  // namespace

// The whole first start passes, every payment and charge in the ledger, and a second start finds
// every choice and balance as the first left them.
TEST_F(Program, AFirstStartThroughEveryScreenIsFoundAsLeftByTheNext) {
  std::filesystem::create_directories(dir);
  const std::string data = Dir() + "/data";
  std::ofstream(dir / "first.txt") << kFirstStart;
  const Result first = Rimshot({"--headless", "--seed", "1", "--data-dir", data, "--script",
                                (dir / "first.txt").string(), "--max-seconds", "140"});
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_FALSE(first.timedOut);
  EXPECT_EQ(("\n" + first.out).find("\nE "), std::string::npos) << first.out;
  EXPECT_EQ(first.Count("I Quit_Press_Yes\n"), 1u) << "Quit ended the run";
  InOrder(first.out,
          {"I PrivacyPolicy_Press_Yes\n", "I QV >> UMP:ConsetGathered\n",
           "I QV >> AppOpen:H_ECPM_Show\n", "I TotalLevelreward 0 -> 1000\n",
           // the ball's price
           "I TotalLevelreward 1000 -> 500\n", "I UnlockModesAferwatchVideos\n",
           "I Level_started_Mode__Lvl_0\n", "I Lvl_complete_Mode__Level_0\n",
           "I _0_video_2x_Pressed\n", "I _0_LevelComplete_Next_Pressed\n",
           "I Level_started_Mode__Lvl_1\n", "I _1Pause_sPress\n", "I _1_Pause_resume\n",
           "I _Revived\n", "I Lvl_Fail_Mode__Level_1\n", "I _1_LevelFail_Home_Pressed\n",
           "I MainMenu_Press_Store\n", "I Store_Press_Close\n", "I MainMenu_Press_Settings\n"});
  const LedgerReading ledger = ReadLedger(first.stdOut);
  EXPECT_EQ(ledger.broken, "");
  // The day's 1000, the ball's 500, the win twice, the loss's 100 and the pack's 300.
  ASSERT_EQ(ledger.lines, 6) << first.out;
  EXPECT_EQ(ledger.first, 0);
  const long long win = (ledger.sum - 1000 + 500 - 100 - 300) / 2;
  EXPECT_GE(win, 400);
  EXPECT_LE(win, 798);
  EXPECT_EQ(ledger.sum, 1000 - 500 + 2 * win + 100 + 300);

  const auto saved = [&](std::vector<std::string> get) {
    get.insert(get.begin(), {"prefs", "get"});
    get.insert(get.end(), {"--data-dir", data});
    const Result r = Rimshot(get);
    return r.exitCode == 0 ? r.stdOut.substr(0, r.stdOut.find('\n')) : "(absent)";
  };
  EXPECT_EQ(saved({"TotalLevelreward"}), std::to_string(ledger.sum));
  EXPECT_EQ(saved({"LastSelectedVehicle"}), "1") << "the ball bought";
  EXPECT_EQ(saved({"GunsUnlocked", "--as", "bools"}).substr(0, 16), "true true false ");
  EXPECT_EQ(saved({"ModesUnlocked", "--as", "bools"}), "true true false false false");
  EXPECT_EQ(saved({"lastselectedMode"}), "1");
  EXPECT_EQ(saved({"lastselectedLevel"}), "1") << "Next moved on to level 1";
  EXPECT_EQ(saved({"lastUnlockedLevel1"}), "1");
  EXPECT_EQ(saved({"watchvideopack0"}), "1") << "the pack's one video";
  EXPECT_EQ(saved({"Vibration"}), "1");
  EXPECT_NEAR(std::stod(saved({"MusicVolume"})), 0.2, 0.05);
  EXPECT_EQ(saved({"DailyRewardDay"}), "1");

  // The second start: no prompt, no form, the menu with the balance; the ball, the mode and the
  // settings as chosen.
  const std::filesystem::path menu = dir / "menu.json", balls = dir / "balls.json",
                              modes = dir / "modes.json", settings = dir / "settings.json";
  std::ofstream(dir / "second.txt") << "at 9 dump " << menu.string() << "\n"
                                    << "at 9.5 press Canvas/MainMenuPanel/Play\n"
                                    << "at 10 dump " << balls.string() << "\n"
                                    << "at 10.5 press Canvas/BallPanel/Select\n"
                                    << "at 11 dump " << modes.string() << "\n"
                                    << "at 11.5 press Canvas/ModePanel/Back\n"
                                    << "at 12 press Canvas/BallPanel/Back\n"
                                    << "at 12.5 press Canvas/MainMenuPanel/Settings\n"
                                    << "at 13 dump " << settings.string() << "\n";
  const Result second = Rimshot({"--headless", "--seed", "2", "--data-dir", data, "--script",
                                 (dir / "second.txt").string(), "--max-seconds", "14"});
  ASSERT_EQ(second.exitCode, 0) << second.out;
  EXPECT_EQ(("\n" + second.out).find("\nE "), std::string::npos) << second.out;
  EXPECT_EQ(second.Count("PrivacyPolicy_Press"), 0u);
  EXPECT_EQ(second.Count("QV >> UMP:ConsetGathered"), 1u) << "gathered without a form";
  EXPECT_EQ(ControlText(menu, "Canvas/MainMenuPanel/Coins"), std::to_string(ledger.sum));
  EXPECT_EQ(ControlText(menu, "Canvas/DailyRewardPanel/Window/Claim"), "(absent)");
  EXPECT_EQ(ControlText(balls, "Canvas/BallPanel/Select"), "SELECT") << "the bought ball";
  EXPECT_EQ(ControlText(balls, "Canvas/BallPanel/Buy"), "(absent)");
  EXPECT_NE(ControlText(modes, "Canvas/ModePanel/Mode2"), "(absent)");
  EXPECT_EQ(ControlText(modes, "Canvas/ModePanel/Mode2/Lock"), "(absent)") << "mode 1 open";
  EXPECT_NE(ControlText(settings, "Canvas/SettingsPanel/Window/Vibration/On"), "(absent)");
  EXPECT_EQ(ControlText(settings, "Canvas/SettingsPanel/Window/Vibration/Off"), "(absent)");
}
