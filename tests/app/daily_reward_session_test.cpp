#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"

namespace {

// Writes `lines` as a script in `dir` and runs the game headless on `dir`/data with it.
Result Session(const std::filesystem::path& dir, const std::string& name, const std::string& lines,
               std::vector<std::string> extra, std::chrono::steady_clock::duration limit) {
  const std::filesystem::path script = dir / (name + ".txt");
  std::ofstream(script) << lines;
  std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--script",
                                   script.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return Rimshot(args, limit);
}

std::string Saved(const std::filesystem::path& dir, const char* key) {
  return Rimshot({"prefs", "get", key, "--data-dir", (dir / "data").string()}).out;
}

}  // namespace

// The daily reward across real starts of the program: day 0 on the first start; the next
// start a day and an hour later (the wall clock moved on by the script) offers day 1.
TEST_F(Program, TheDailyRewardIsClaimedOnceADayAcrossStarts) {
  std::filesystem::create_directories(dir);
  const Result first = Session(dir, "first",
                               "at 1 press Canvas/PrivacyPolicy/Yes\n"
                               "at 4.5 consent accept\n"
                               "at 14 press Canvas/DailyRewardPanel/Window/Claim\n",
                               {"--max-seconds", "15"}, std::chrono::seconds(60));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_EQ(Saved(dir, "TotalLevelreward"), "1000\n");
  EXPECT_EQ(Saved(dir, "DailyRewardDay"), "1\n");

  // A second start the same day: the menu comes after 8 s without the reward.
  const std::filesystem::path sameDay = dir / "same-day.json", nextDay = dir / "next-day.json";
  const Result again = Session(dir, "again", "at 9 dump " + sameDay.string() + "\n",
                               {"--max-seconds", "10"}, std::chrono::seconds(60));
  ASSERT_EQ(again.exitCode, 0) << again.out;
  EXPECT_EQ(ControlText(sameDay, "Canvas/MainMenuPanel/Coins"), "1000");
  EXPECT_EQ(ControlText(sameDay, "Canvas/DailyRewardPanel/Window/Claim"), "(absent)");

  const Result later = Session(dir, "later",
                               "at 1 clock +90000\n"
                               "at 9 dump " +
                                   nextDay.string() +
                                   "\n"
                                   "at 9.5 press Canvas/DailyRewardPanel/Window/Claim\n",
                               {"--max-seconds", "11"}, std::chrono::seconds(60));
  ASSERT_EQ(later.exitCode, 0) << later.out;
  EXPECT_NE(ControlText(nextDay, "Canvas/DailyRewardPanel/Window/Claim"), "(absent)");
  EXPECT_EQ(Saved(dir, "TotalLevelreward"), "1120\n");
  EXPECT_EQ(Saved(dir, "DailyRewardDay"), "2\n");
  EXPECT_EQ(("\n" + first.out + again.out + later.out).find("\nE "), std::string::npos);
}

// A program killed right after a claim, with no clean exit to save anything, has kept both
// the coins and the day it moved to.
TEST_F(Program, AKillRightAfterAClaimLosesNeitherTheCoinsNorTheDay) {
  std::filesystem::create_directories(dir);
  // No time limit: the headless run goes on until the test kills it, a few seconds on, when
  // even a Debug build on a busy machine has long reached the claim (under a second alone).
  const Result killed = Session(dir, "claim",
                                "at 1 press Canvas/PrivacyPolicy/Yes\n"
                                "at 4.5 consent accept\n"
                                "at 14 press Canvas/DailyRewardPanel/Window/Claim\n",
                                {}, std::chrono::seconds(6));
  ASSERT_TRUE(killed.timedOut) << killed.out;
  EXPECT_EQ(Saved(dir, "TotalLevelreward"), "1000\n");
  EXPECT_EQ(Saved(dir, "DailyRewardDay"), "1\n");
}
