#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"

namespace {

// A first start driven as a player drives it, into level 0 of the second mode (unlocked
// beforehand: a fresh store has it locked, and the autoplayer wins its levels) and through
// its complete panel. Ads stay up until the script closes them; it tries every two seconds.
Result AdSession(const std::filesystem::path& dir, bool offline) {
  const std::filesystem::path data = dir / "data";
  const Result unlocked =
      // The encoded flags of the five modes, the first two set.
      Rimshot({"prefs", "set", "ModesUnlocked", "string", "AgUAAAAD", "--data-dir", data.string()});
  EXPECT_EQ(unlocked.exitCode, 0) << unlocked.out;
  std::ofstream script(dir / "session.txt");
  script << "at 0 ad hold\n"
         << "at 1 press Canvas/PrivacyPolicy/Yes\n"
         // The ad package starts with the splash's bar; its consent form follows at once.
         << "at 4.5 consent accept\n"
         << "at 13 press Canvas/DailyRewardPanel/Window/Claim\n"
         << "at 13.5 press Canvas/MessagePopup/Okay\n"
         << "at 14 press Canvas/DailyRewardPanel/Window/Close\n"
         << "at 14.5 press Canvas/MainMenuPanel/Play\n"
         << "at 15 press Canvas/BallPanel/Select\n"
         << "at 15.5 press Canvas/ModePanel/Mode2\n"
         << "at 19 ad close\n"
         << "at 19.5 press Canvas/LevelPanel/Grid/Level1\n"
         << "at 20 press Canvas/ThemePanel/Classic\n"
         << "at 20.5 press Canvas/EnvironmentPanel/Arena\n";
  for (int t = 22; t <= 44; t += 2) script << "at " << t << " ad close\n";
  script.close();
  std::vector<std::string> args = {
      "--headless",    "--autoplay",  "--seed",   "3",
      "--data-dir",    data.string(), "--script", (dir / "session.txt").string(),
      "--max-seconds", "45"};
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

}  // namespace

// Consent, then the adapter walk and the start-up requests in their order; a won level's
// complete panel shows the interstitial, which the script closes, and the return from it
// shows no other ad.
TEST_F(Program, AFirstStartGathersConsentInitialisesAdsAndTheCompletePanelShowsAnInterstitial) {
  std::filesystem::create_directories(dir);
  const Result r = AdSession(dir, false);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  size_t at = InOrder(r.out, {"I QV >> UMP:Requesting\n", "I QV >> UMP:LoadingAndShowingForm\n",
                              "I QV >> UMP:ConsetGathered\n", "I QV >> Admob:AttemptingInit\n",
                              "I QV >> Adapter: rimshot.sdk.MobileAds is initialized.\n"
                              "I QV >> Admob:Initialized\n"
                              "I QV >> Admob:smallBanner:LoadRequest_H_Ecpm\n"
                              "I QV >> Admob:mediumBanner:LoadRequest_H_Ecpm\n"
                              "I QV >> Admob:iad:LoadRequest_H_Ecpm\n"
                              "I QV >> Admob:riad:LoadRequest_H_Ecpm\n",
                              "I QV >> Admob:iad:Loaded \n", "I Level_started_Mode__Lvl_0\n"});
  at = InOrder(r.out,
               {"I QV >> Admob:iad:ShowCall_H_Ecpm\nI QV >> Admob:iad:WillDisplay\n"
                "I Lvl_complete_Mode__Level_0\nI QV >> Admob:iad:Displayed_H_Ecpm\n",
                "I QV >> Admob:iad:Closed_H_Ecpm\n"},
               at);
  const size_t next = r.out.find("I _0_LevelComplete_Next_Pressed\n", at);
  ASSERT_NE(next, std::string::npos) << r.out;
  EXPECT_EQ(r.out.substr(at, next - at).find("Displayed"), std::string::npos)
      << "no ad after the return";
  EXPECT_EQ(r.Count("I QV >> Admob:iad:WillDisplay\n"),
            r.Count("I QV >> Admob:iad:Closed_H_Ecpm\n"));
}

// Offline the consent is still gathered but nothing is initialised or requested, and the game
// plays on.
TEST_F(Program, OfflineTheAdsStayUninitialisedAndTheGamePlaysOn) {
  std::filesystem::create_directories(dir);
  const Result r = AdSession(dir, true);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  InOrder(r.out, {"I QV >> UMP:ConsetGathered\n", "I Level_started_Mode__Lvl_0\n",
                  "I Lvl_complete_Mode__Level_0\n", "I _0_LevelComplete_Next_Pressed\n"});
  for (const char* line : {"AttemptingInit", "LoadRequest", "ShowCall", "Displayed"})
    EXPECT_EQ(r.Count(line), 0u) << line;
}
