#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

// A first start as a player plays it: the daily reward claimed (1000 coins), mode 1 unlocked by
// its one video on the mode panel, then the store's second pack (1000 coins for three videos)
// watched three times. Headless, ads close themselves after their countdown.
constexpr char kScript[] =
    "at 1 press Canvas/PrivacyPolicy/Yes\n"
    "at 4.5 consent accept\n"
    "at 13 press Canvas/DailyRewardPanel/Window/Claim\n"
    "at 13.5 press Canvas/MessagePopup/Okay\n"
    "at 14 press Canvas/DailyRewardPanel/Window/Close\n"
    "at 14.5 press Canvas/MainMenuPanel/Play\n"
    "at 15 press Canvas/BallPanel/Select\n"
    "at 17 press Canvas/ModePanel/Mode2/Lock/Offer/WatchVideo\n"
    "at 24.5 press Canvas/MessagePopup/Okay\n"
    "at 25 press Canvas/ModePanel/Back\n"
    "at 25.5 press Canvas/BallPanel/Back\n"
    "at 26 press Canvas/MainMenuPanel/Store\n"
    "at 27 press Canvas/StorePanel/Window/Pack2/Watch\n"
    "at 34 press Canvas/StorePanel/Window/Pack2/Watch\n"
    "at 41 press Canvas/StorePanel/Window/Pack2/Watch\n"
    "at 48 quit\n";

std::string Saved(const std::filesystem::path& data, std::vector<std::string> args) {
  args.insert(args.begin(), "prefs");
  args.insert(args.end(), {"--data-dir", data.string()});
  return Rimshot(args).stdOut;
}

// The coin ledger's lines in `out`, and the sum of NEW - OLD over them.
long long LedgerSum(const std::string& out, std::vector<std::string>& lines) {
  std::istringstream in(out);
  long long sum = 0;
  for (std::string line; std::getline(in, line);) {
    long long from = 0, to = 0;
    if (std::sscanf(line.c_str(), "I TotalLevelreward %lld -> %lld", &from, &to) != 2) continue;
    lines.push_back(line);
    sum += to - from;
  }
  return sum;
}

}  // namespace

// Online every video pays: mode 1 opens and the pack pays on its third video; offline each
// offer is greyed, the presses do nothing, and only the daily reward is paid. Either way the
// ledger's lines add up to the balance the store keeps.
TEST_F(Program, AModeIsUnlockedAndAStorePackBoughtByVideosAndTheLedgerAddsUpToTheBalance) {
  const struct {
    bool offline;
    const char* modes;
    const char* packVideos;
    std::vector<std::string> ledger;
  } cases[] = {
      {false,
       "true true false false false\n",
       "3\n",
       {"I TotalLevelreward 0 -> 1000", "I TotalLevelreward 1000 -> 2000"}},
      {true, "true false false false false\n", "", {"I TotalLevelreward 0 -> 1000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offline ? "offline" : "online");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path data = dir / "data", script = dir / "session.txt";
    std::ofstream(script) << kScript;
    std::vector<std::string> args = {"--headless",    "--data-dir",    data.string(), "--script",
                                     script.string(), "--max-seconds", "60"};
    if (c.offline) args.push_back("--offline");
    const Result r = Rimshot(args);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    if (!c.offline) {
      EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
    }
    EXPECT_EQ(r.Count("I UnlockModesAferwatchVideos\n"), c.offline ? 0u : 1u);
    EXPECT_EQ(r.Count(" not interactable\n"), c.offline ? 4u : 0u) << "the greyed offers";
    std::vector<std::string> lines;
    const long long sum = LedgerSum(r.out, lines);
    EXPECT_EQ(lines, c.ledger);
    EXPECT_EQ(Saved(data, {"get", "TotalLevelreward"}), std::to_string(sum) + "\n");
    EXPECT_EQ(Saved(data, {"get", "ModesUnlocked", "--as", "bools"}), c.modes);
    EXPECT_EQ(Saved(data, {"get", "watchvideopack1"}), c.packVideos);
  }
}
