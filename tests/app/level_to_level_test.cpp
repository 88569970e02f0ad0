#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/run_program.h"

namespace {

std::string Saved(const std::string& dir, const std::string& key) {
  const Result got = Rimshot({"prefs", "get", key, "--data-dir", dir});
  return got.exitCode == 0 ? got.stdOut.substr(0, got.stdOut.find('\n')) : "(absent)";
}

struct Stored {
  const char* key;
  const char* type;
  const char* value;
};

void Store(const std::string& dir, const std::vector<Stored>& values) {
  for (const Stored& v : values)
    ASSERT_EQ(Rimshot({"prefs", "set", v.key, v.type, v.value, "--data-dir", dir}).exitCode, 0)
        << v.key;
}

// Checks that `lines` come in `r`'s output in that order.
void ExpectInOrder(const Result& r, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = r.out.find(line, at);
    ASSERT_NE(found, std::string::npos) << "no " << line << "after offset " << at << ":\n" << r.out;
    at = found + 1;
  }
}

}  // namespace

// The autoplayer wins level 48 of mode 0 and goes by Next to level 49, the mode's last; from
// there Next leads to mode 1, which is open, at the level the player has got to in it.
TEST_F(Program, NextFromAModesLastLevelLeadsToTheNextOpenModeWhereThePlayerHasGot) {
  Store(Dir(), {{"ModesUnlocked", "bools", "true,true,false,false,false"},
                {"lastUnlockedLevel0", "int", "48"},
                {"lastselectedLevel", "int", "48"},
                {"lastUnlockedLevel1", "int", "5"}});
  const Result r = Rimshot({"--headless", "--scene", "GamePlay1", "--autoplay", "--seed", "3",
                            "--max-seconds", "40", "--data-dir", Dir()});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  ExpectInOrder(r,
                {"I Level_started_Mode_World_Lvl_48\n", "I World_48_LevelComplete_Next_Pressed\n",
                 "I Level_started_Mode_World_Lvl_49\n", "I World_49_LevelComplete_Next_Pressed\n",
                 "I Level_started_Mode__Lvl_5\n"});
  EXPECT_EQ(Saved(Dir(), "lastselectedMode"), "1");
  EXPECT_EQ(Saved(Dir(), "lastUnlockedLevel0"), "49");
}

// Past the last level of the last mode there is nowhere to go: the panel offers no Next, and
// the autoplayer replays level 49 of mode 4 instead of walking into a mode 5 or a level 50.
TEST_F(Program, TheLastLevelOfTheLastModeOffersNoNext) {
  Store(Dir(), {{"ModesUnlocked", "bools", "true,true,true,true,true"},
                {"lastselectedMode", "int", "4"},
                {"lastUnlockedLevel4", "int", "48"},
                {"lastselectedLevel", "int", "48"}});
  const Result r = Rimshot({"--headless", "--scene", "GamePlay5", "--autoplay", "--seed", "3",
                            "--max-seconds", "40", "--data-dir", Dir()});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  ExpectInOrder(r, {"I Level_started_Mode__Lvl_48\n", "I _48_LevelComplete_Next_Pressed\n",
                    "I Level_started_Mode__Lvl_49\n", "I _49_LevelComplete_Restart_Pressed\n",
                    "I Level_started_Mode__Lvl_49\n"});
  EXPECT_EQ(r.Count("_49_LevelComplete_Next_Pressed"), 0u);
  EXPECT_EQ(Saved(Dir(), "lastselectedMode"), "4");
  EXPECT_EQ(Saved(Dir(), "lastselectedLevel"), "49");
}

// From a store holding only mode 1: the autoplayer wins level 0 of GamePlay2, the complete panel
// pays 400 to 798 coins and opens level 1, and the autoplayer's Next reloads GamePlay2 (mode 1's
// scene), whose controller starts level 1.
TEST_F(Program, AWinOnLevelZeroOfModeOnePaysUnlocksAndNextPlaysLevelOne) {
  ASSERT_EQ(Rimshot({"prefs", "set", "lastselectedMode", "int", "1", "--data-dir", Dir()}).exitCode,
            0);
  const Result r = Rimshot({"--headless", "--scene", "GamePlay2", "--autoplay", "--seed", "3",
                            "--max-seconds", "12", "--data-dir", Dir()});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  // The lines in the order a player's run writes them.
  size_t at = 0;
  for (const char* line : {"I Level_started_Mode__Lvl_0\n", "I Lvl_complete_Mode__Level_0\n",
                           "I _0_LevelComplete_Next_Pressed\n", "I Loading Scene\n",
                           "I Level_started_Mode__Lvl_1\n"}) {
    const size_t found = r.out.find(line, at);
    ASSERT_NE(found, std::string::npos) << "no " << line << "after offset " << at << ":\n" << r.out;
    at = found + 1;
  }
  EXPECT_EQ(r.Count("I Lvl_complete_Mode__Level_1"), 0u) << "stopped within level 1";
  const int coins = std::stoi(Saved(Dir(), "TotalLevelreward"));
  EXPECT_GE(coins, 400);
  EXPECT_LE(coins, 798);
  EXPECT_EQ(Saved(Dir(), "lastUnlockedLevel1"), "1");
  EXPECT_EQ(Saved(Dir(), "lastselectedMode"), "1");
  EXPECT_EQ(Saved(Dir(), "lastselectedLevel"), "1");
}

// From an empty store (mode 0) with nobody shooting: the level's clock ends it, the fail panel
// pays its 100 coins, and its Restart plays the same level again.
TEST_F(Program, ALevelLostToTheClockPaysAndRestartPlaysItAgain) {
  std::filesystem::create_directories(dir);
  // The clock's 60 s, the fail panel 2 s later, its count-up.
  std::ofstream(dir / "restart.txt") << "at 66 press HUD/FailPanel/Card/Buttons/Restart\n";
  const Result r =
      Rimshot({"--headless", "--scene", "GamePlay1", "--script", (dir / "restart.txt").string(),
               "--max-seconds", "70", "--data-dir", Dir() + "/data"});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  size_t at = 0;
  for (const char* line : {"I Level_started_Mode_World_Lvl_0\n", "I Lvl_Fail_Mode_World_Level_0\n",
                           "I World_0_LevelFail_Restart_Pressed\n", "I Loading Scene\n",
                           "I Level_started_Mode_World_Lvl_0\n"}) {
    const size_t found = r.out.find(line, at);
    ASSERT_NE(found, std::string::npos) << "no " << line << "after offset " << at << ":\n" << r.out;
    at = found + 1;
  }
  EXPECT_EQ(Saved(Dir() + "/data", "TotalLevelreward"), "100");
  EXPECT_EQ(Saved(Dir() + "/data", "lastselectedLevel"), "(absent)") << "a loss selects nothing";
}
