#include "tools/screen_explorer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "platform/core/random.h"

namespace {

std::vector<std::string> Paths(const std::string& screen, const std::vector<std::string>& names) {
  std::vector<std::string> paths;
  for (const std::string& n : names) paths.push_back(screen + "/" + n);
  return paths;
}

float WeightOf(const ScreenExplorer& explorer, const std::vector<std::string>& paths,
               const std::string& path) {
  const std::vector<float> weights = explorer.Weights(paths);
  const auto at = std::find(paths.begin(), paths.end(), path);
  return at == paths.end() ? -1 : weights[static_cast<size_t>(at - paths.begin())];
}

// A chain of menu screens A to F, each with a way back, a way on, a row of twenty items and five
// more controls that change nothing, and a shop to the side with only a way back. How many
// presses it takes to reach F from A, choosing with `choose`.
template <class Choose>
int PressesToTheEnd(Choose choose, int limit) {
  const std::string chain = "ABCDEF";
  auto controls = [&](const std::string& screen) {
    if (screen.starts_with("Shop")) return Paths(screen, {"Close"});
    std::vector<std::string> names = {"On", "Info", "Help", "Sound", "Music", "Rate", "Shop"};
    if (screen != "A") names.push_back("Back");
    for (int i = 1; i <= 20; ++i) names.push_back("Row/Item" + std::to_string(i));
    return Paths(screen, names);
  };
  std::string screen = "A";
  for (int presses = 0; presses < limit; ++presses) {
    const std::vector<std::string> paths = controls(screen);
    const std::string pressed = paths[choose(paths)];
    const std::string name = pressed.substr(pressed.find('/') + 1);
    const size_t at = chain.find(screen[0]);
    if (name == "Close") screen = screen.substr(4);
    if (name == "Shop") screen = "Shop" + screen;
    if (name == "Back") screen = chain.substr(at - 1, 1);
    if (name == "On") screen = chain.substr(at + 1, 1);
    if (screen == "F") return presses + 1;
  }
  return limit;
}

}  // namespace

TEST(ScreenExplorer, FamiliesWriteEachRunOfDigitsAsOneMark) {
  const struct {
    const char* path;
    const char* family;
  } cases[] = {
      {"Canvas/LevelPanel/Grid/Level12", "Canvas/LevelPanel/Grid/Level#"},
      {"Canvas/LevelPanel/Grid/Level7/Lock", "Canvas/LevelPanel/Grid/Level#/Lock"},
      {"Canvas/StorePanel/Window/Pack2/Watch", "Canvas/StorePanel/Window/Pack#/Watch"},
      {"HUD/CompletePanel/Card/Buttons3/Next", "HUD/CompletePanel/Card/Buttons#/Next"},
      {"A1B22C333", "A#B#C#"},
      {"Canvas/MainMenuPanel/Play", "Canvas/MainMenuPanel/Play"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenExplorer::Family(c.path), c.family) << c.path;
}

TEST(ScreenExplorer, AFamilyOfControlsWeighsAsMuchAsOneControl) {
  ScreenExplorer explorer;
  std::vector<std::string> paths = Paths("Grid", {"Play", "Back"});
  for (int i = 1; i <= 50; ++i) paths.push_back("Grid/Level" + std::to_string(i));
  explorer.Look(paths);
  const std::vector<float> weights = explorer.Weights(paths);
  const float levels = std::accumulate(weights.begin() + 2, weights.end(), 0.0f);
  EXPECT_FLOAT_EQ(weights[0], ScreenExplorer::kUntried);
  EXPECT_FLOAT_EQ(weights[1], ScreenExplorer::kUntried);
  EXPECT_NEAR(levels, ScreenExplorer::kUntried, 1e-4);
}

TEST(ScreenExplorer, LeansTowardsPressesThatLeadToScreensSeenLessOften) {
  ScreenExplorer explorer;
  engine::Random random(1);
  const std::vector<std::string> menu = Paths("Menu", {"Play", "Sound", "Store"});
  const std::vector<std::string> store = Paths("Store", {"Close"});
  const std::vector<std::string> level = Paths("Level", {"Pause"});
  // Press each control of the menu once, by choosing until each has been chosen, and see where
  // it leads: Sound changes nothing, Store opens the store, Play the level.
  std::map<std::string, int> tried;
  while (tried.size() < 3) {
    explorer.Look(menu);
    const std::string pressed = menu[*explorer.Choose(menu, random)];
    ++tried[pressed];
    if (pressed == "Menu/Store") {
      explorer.Look(store);
      explorer.Choose(store, random);  // Close
    }
    if (pressed == "Menu/Play") {
      // The level is played for a while, then left.
      for (int i = 0; i < 5; ++i) explorer.Look(level);
    }
  }
  explorer.Look(menu);
  const int menuVisits = explorer.visits(menu);
  ASSERT_GT(menuVisits, 3);
  EXPECT_FLOAT_EQ(WeightOf(explorer, menu, "Menu/Sound"), 1.0f) << "it changes nothing";
  const float toStore = static_cast<float>(1 + menuVisits) / (1 + explorer.visits(store));
  EXPECT_FLOAT_EQ(WeightOf(explorer, menu, "Menu/Store"),
                  std::clamp(toStore, ScreenExplorer::kLeast, ScreenExplorer::kMost));
  const float toLevel = static_cast<float>(1 + menuVisits) / (1 + explorer.visits(level));
  EXPECT_FLOAT_EQ(WeightOf(explorer, menu, "Menu/Play"),
                  std::clamp(toLevel, ScreenExplorer::kLeast, ScreenExplorer::kMost));
  // The store is seen less often than the menu: its Close leads somewhere seen more.
  EXPECT_LT(WeightOf(explorer, store, "Store/Close"), 1.0f);

  // A screen without controls is on the way somewhere: where a press led is the next screen
  // with something to press.
  ScreenExplorer loading;
  loading.Look(menu);
  loading.Choose(menu, random);
  loading.Look({});
  EXPECT_EQ(loading.visits({}), 0);
  loading.Look(level);
  const std::vector<float> weights = loading.Weights(menu);
  EXPECT_EQ(std::count(weights.begin(), weights.end(), ScreenExplorer::kUntried), 2)
      << "one press is known now";
}

// Where the memory matters: through a chain of six screens full of controls that lead nowhere,
// the explorer finds its way to the end in well under the presses of one that forgets where
// each press led (and so only weighs families alike).
TEST(ScreenExplorer, FindsTheWayThroughAChainOfBusyScreensSoonerThanOneThatForgets) {
  constexpr int kLimit = 20000;
  std::vector<int> curious, forgetful;
  for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
    SCOPED_TRACE(seed);
    engine::Random random(seed);
    ScreenExplorer explorer;
    auto choose = [&](const std::vector<std::string>& paths) {
      explorer.Look(paths);
      return *explorer.Choose(paths, random);
    };
    curious.push_back(PressesToTheEnd(choose, kLimit));
    engine::Random forgetfulRandom(seed);
    forgetful.push_back(PressesToTheEnd(
        [&](const std::vector<std::string>& paths) {
          ScreenExplorer fresh;
          fresh.Look(paths);
          return *fresh.Choose(paths, forgetfulRandom);
        },
        kLimit));
    EXPECT_LT(curious.back(), 400);
  }
  std::sort(curious.begin(), curious.end());
  std::sort(forgetful.begin(), forgetful.end());
  EXPECT_LT(curious[3] * 3, forgetful[3] * 2)
      << "medians: " << curious[3] << " and " << forgetful[3];
}
