#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "run_program.h"

namespace {

// A first start driven as a player drives it, from an empty data folder into level 0 of the
// first mode, won by the autoplayer, and on into the next level. Ads stay up until the script
// closes them; it tries every second. Late in the run the game goes to the background and comes
// back.
Result AdSession(const std::filesystem::path& dir, bool offline) {
  const std::filesystem::path data = dir / "data";
  std::ofstream script(dir / "session.txt");
  script << "at 0 ad hold\n"
         << "at 1 press Canvas/PrivacyPolicy/Yes\n"
         // The ad package starts with the splash's bar; its consent form follows at once.
         << "at 4.5 consent accept\n"
         << "at 14 press Canvas/DailyRewardPanel/Window/Claim\n"
         << "at 14.5 press Canvas/MessagePopup/Okay\n"
         << "at 15 press Canvas/DailyRewardPanel/Window/Close\n"
         << "at 15.5 press Canvas/MainMenuPanel/Play\n"
         << "at 16 press Canvas/BallPanel/Select\n"
         << "at 16.5 press Canvas/ModePanel/Mode1\n"
         << "at 20.5 press Canvas/LevelPanel/Grid/Level1\n"
         << "at 21 press Canvas/ThemePanel/Classic\n"
         << "at 21.5 press Canvas/EnvironmentPanel/Arena\n"
         << "at 50 pause\n"
         << "at 50.5 resume\n";
  for (int t = 5; t <= 59; ++t) script << "at " << t << " ad close\n";
  script.close();
  std::vector<std::string> args = {
      "--headless",    "--autoplay",  "--seed",   "3",
      "--data-dir",    data.string(), "--script", (dir / "session.txt").string(),
      "--max-seconds", "60"};
  if (offline) args.push_back("--offline");
  return Rimshot(args);
}

// `lines` occur in `out` in this order; the offset after the last.
size_t InOrder(const std::string& out, const std::vector<std::string>& lines, size_t at = 0) {
  for (const std::string& line : lines) {
    const size_t found = out.find(line, at);
    EXPECT_NE(found, std::string::npos) << "no " << line << " after offset " << at << ":\n" << out;
    if (found == std::string::npos) return out.size();
    at = found + line.size();
  }
  return at;
}

// `out` without the lines that come at any moment: the coin ledger's, wherever coins change,
// and the banners', whose loads and shows run beside every screen.
std::string WithoutAsides(const std::string& out) {
  std::string kept;
  size_t at = 0;
  while (at < out.size()) {
    size_t end = out.find('\n', at);
    end = end == std::string::npos ? out.size() : end + 1;
    const std::string_view line(out.data() + at, end - at);
    if (!line.starts_with("I TotalLevelreward ") && line.find("Banner:") == line.npos)
      kept.append(line);
    at = end;
  }
  return kept;
}

}  // namespace

// Consent, then the adapter walk and the start-up requests in their order, and the run's first
// app-open ad as soon as it loads; a won level's complete panel shows the interstitial, which
// the script closes, and the return from it shows no other ad. A return from the background
// that no ad of ours caused shows an app-open ad.
TEST_F(Program, AFirstStartGathersConsentInitialisesAdsAndTheCompletePanelShowsAnInterstitial) {
  std::filesystem::create_directories(dir);
  Result r = AdSession(dir, false);
  r.out = WithoutAsides(r.out);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  size_t at = InOrder(
      r.out, {"I QV >> UMP:Requesting\n", "I QV >> UMP:LoadingAndShowingForm\n",
              "I QV >> UMP:ConsetGathered\n", "I QV >> Admob:AttemptingInit\n",
              "I QV >> Adapter: rimshot.sdk.MobileAds is initialized.\n"
              "I QV >> Admob:Initialized\n"
              "I QV >> Admob:iad:LoadRequest_H_Ecpm\n"
              "I QV >> Admob:riad:LoadRequest_H_Ecpm\n",
              "I QV >> Admob:iad:Loaded \n",
              "I QV >> AppOpen:H_ECPM_Loaded\nI QV >> AppOpen:H_ECPM_Show\n",
              "I QV >> AppOpen:Closed app open ad\n", "I Level_started_Mode_World_Lvl_0\n"});
  at = InOrder(r.out,
               {"I QV >> Admob:iad:ShowCall_H_Ecpm\nI QV >> Admob:iad:WillDisplay\n"
                "I Lvl_complete_Mode_World_Level_0\nI QV >> Admob:iad:Displayed_H_Ecpm\n",
                "I QV >> Admob:iad:Closed_H_Ecpm\n"},
               at);
  const size_t next = r.out.find("I World_0_LevelComplete_Next_Pressed\n", at);
  ASSERT_NE(next, std::string::npos) << r.out;
  const std::string afterClose = r.out.substr(at, next - at);
  for (const char* shown : {"Displayed", "AppOpen:H_ECPM_Show"})
    EXPECT_EQ(afterClose.find(shown), std::string::npos) << "no ad after the return: " << shown;
  const std::string show = "I QV >> AppOpen:H_ECPM_Show\n";
  const size_t resumed = r.out.find(show, next);
  EXPECT_NE(resumed, std::string::npos) << "the return from the background\n" << r.out;
  if (resumed != std::string::npos) {
    EXPECT_EQ(r.out.find(show, resumed + 1), std::string::npos) << "one app-open ad\n" << r.out;
  }
  EXPECT_EQ(r.Count("I QV >> Admob:iad:Displayed_"), r.Count("I QV >> Admob:iad:Closed_")) << r.out;
}

// Offline the consent is still gathered but nothing is initialised or requested, and the game
// plays on.
TEST_F(Program, OfflineTheAdsStayUninitialisedAndTheGamePlaysOn) {
  std::filesystem::create_directories(dir);
  const Result r = AdSession(dir, true);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  InOrder(r.out, {"I QV >> UMP:ConsetGathered\n", "I Level_started_Mode_World_Lvl_0\n",
                  "I Lvl_complete_Mode_World_Level_0\n", "I World_0_LevelComplete_Next_Pressed\n"});
  for (const char* line : {"AttemptingInit", "LoadRequest", "ShowCall", "Displayed"})
    EXPECT_EQ(r.Count(line), 0u) << line;
}

// Every screen's interstitial step reaches the ad service of the run: level selection's back
// button shows the ad that start-up loaded; choosing a level asks for the next (a closed ad is
// not replaced by itself), which the loading screen shows; the pause panel and the fail panel
// show theirs. The script closes each ad a second after it can be closed.
TEST_F(Program, EveryScreenWithAnInterstitialStepReachesTheAdService) {
  const std::filesystem::path data = dir / "data";
  ConsentAnsweredBefore(data);
  std::ofstream script(dir / "screens.txt");
  script << "at 0 ad hold\n"
         << "at 1 press Canvas/PrivacyPolicy/Yes\n"
         << "at 13 press Canvas/DailyRewardPanel/Window/Claim\n"
         << "at 13.5 press Canvas/MessagePopup/Okay\n"
         << "at 14 press Canvas/DailyRewardPanel/Window/Close\n"
         << "at 14.5 press Canvas/MainMenuPanel/Play\n"
         << "at 15 press Canvas/BallPanel/Select\n"
         << "at 20 press Canvas/ModePanel/Mode1\n"
         << "at 21 press Canvas/LevelPanel/Back\n"
         << "at 27 press Canvas/ModePanel/Mode1\n"
         << "at 27.5 press Canvas/LevelPanel/Grid/Level1\n"
         << "at 28 press Canvas/ThemePanel/Classic\n"
         << "at 28.5 press Canvas/EnvironmentPanel/Arena\n"
         << "at 45 press HUD/InGameUI/PauseButton\n"
         << "at 50 press HUD/PausePanel/Card/Resume\n"
         // The level's 60 s clock runs out about 105 s in.
         << "at 115 press HUD/FailPanel/Card/Buttons/Home\n";
  for (int t = 2; t < 120; ++t) script << "at " << t << " ad close\n";
  script.close();
  Result r = Rimshot({"--headless", "--data-dir", data.string(), "--script",
                      (dir / "screens.txt").string(), "--max-seconds", "120"});
  r.out = WithoutAsides(r.out);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  const std::string show = "I QV >> Admob:iad:ShowCall_H_Ecpm\nI QV >> Admob:iad:WillDisplay\n";
  const std::string closed = "I QV >> Admob:iad:Closed_H_Ecpm\n";
  InOrder(r.out,
          {"I MainMenu_Press_Next\n",
           // level selection's back button
           show, closed,
           // choosing a level
           "I QV >> Admob:iad:LoadRequest_H_Ecpm\n", "I QV >> Admob:iad:Loaded \n",
           // the loading screen
           show, closed, "I Level_started_Mode_World_Lvl_0\n",
           // the pause panel
           "I World_0Pause_sPress\n" + show, closed, "I World_0_Pause_resume\n",
           // the fail panel
           show + "I Lvl_Fail_Mode_World_Level_0\n", closed, "I World_0_LevelFail_Home_Pressed\n"});
}
