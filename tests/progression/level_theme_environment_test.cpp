/*
 * Follows the player through the level, theme and environment panels, the last three positions in
 * the menu's list. Each test opens a panel, presses a button and checks the value saved, the panel
 * shown next and the highlight or lock on each button. The environment pick ends the chain by
 * loading a scene after a delay, so that test also advances the world's time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/store/prefs.h"

using engine::Prefs;

namespace {

constexpr int kLevelPanel = 3;
constexpr int kThemePanel = 4;
constexpr int kEnvironmentPanel = 5;
// The grid has six buttons more than the 50 levels; those stay hidden.
constexpr int kGridButtons = 56;

struct Selection : ::testing::Test {
  GameWorld world;
  SelectionMenu menu{world};

  // Every stored key with its value, as text.
  static std::vector<std::string> Stored() {
    std::vector<std::string> all;
    for (const auto& e : Prefs::Store().Entries()) all.push_back(e.key + "=" + e.value);
    return all;
  }
  // k counts from 0 as the saved level does, while the buttons are named from Level1.
  static std::string Level(int k) { return "Canvas/LevelPanel/Grid/Level" + std::to_string(k + 1); }
};

TEST_F(Selection, TheLevelGridOpensUpToTheFurthestLevelReached) {
  struct Case {
    const char* name;
    int mode;
    int stored;  // "lastUnlockedLevel" + mode; -1: absent
    // One more than the stored value: 3 opens four levels and 49 opens all 50, while an absent key
    // opens just the first.
    int open;    // levels open from the first
  };
  for (const Case& c : std::vector<Case>{{"a fresh install", 0, -1, 1},
                                         {"three levels won in mode 2", 2, 3, 4},
                                         {"every level open", 1, 49, 50}}) {
    SCOPED_TRACE(c.name);
    // Leaves the level panel open from the previous case, so that showing it below builds the grid
    // from the new values.
    menu.ShowPanel(0);
    Prefs::SetInt("lastselectedMode", c.mode);
    if (c.stored >= 0) Prefs::SetInt("lastUnlockedLevel" + std::to_string(c.mode), c.stored);
    menu.ShowPanel(kLevelPanel);
    for (int k = 0; k < kGridButtons; ++k) {
      SCOPED_TRACE("level " + std::to_string(k + 1));
      ASSERT_EQ(menu.Shown(Level(k)), k < 50);
      if (k >= 50) continue;
      EXPECT_EQ(menu.TextOf(Level(k) + "/Number"), std::to_string(k + 1));
      EXPECT_EQ(menu.Shown(Level(k) + "/Lock"), k >= c.open);
      // The highlight sits on the furthest open level: with four open, that is k = 3.
      EXPECT_EQ(menu.Shown(Level(k) + "/Hover"), k == c.open - 1);
    }
  }
}

TEST_F(Selection, PickingALevelSavesItAndStepsOn) {
  menu.ShowPanel(kLevelPanel);
  menu.Press(Level(0));
  // The fallback of -1 tells a saved level 0 from a key that was not written.
  EXPECT_EQ(Prefs::GetInt("lastselectedLevel", -1), 0);
  EXPECT_EQ(menu.Current(), kThemePanel);
}

TEST_F(Selection, ALockedLevelShowsTheMessageAndChangesNothing) {
  Prefs::SetInt("lastselectedLevel", 0);
  menu.ShowPanel(kLevelPanel);
  // Taken after the panel opens, so anything the opening itself stores does not count as a change
  // made by the press.
  const auto before = Stored();
  menu.Press(Level(4) + "/Lock");
  EXPECT_TRUE(menu.Shown("Canvas/MessagePopup"));
  EXPECT_EQ(menu.TextOf("Canvas/MessagePopup/Window/Title"), "LEVEL LOCKED");
  EXPECT_EQ(menu.TextOf("Canvas/MessagePopup/Window/Body"),
            "This Level is currently locked.Please Play before Previous Level");
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(menu.Current(), kLevelPanel);
}

TEST_F(Selection, ThemeBackAlwaysReturnsToTheBallPanel) {
  // The list position may have been moved by a jump; Back still lands on position 1.
  for (int index : {kThemePanel, kEnvironmentPanel, 0}) {
    SCOPED_TRACE(index);
    menu.ShowPanel(kThemePanel);
    // Moves only the manager's index and leaves the theme panel on view, as its Back button must
    // be visible to be pressed.
    menu.ui().curUiIndex = index;
    menu.Press("Canvas/ThemePanel/Back");
    EXPECT_EQ(menu.Current(), 1);
  }
}

TEST_F(Selection, AThemePickIsSavedAndHighlightedOnReturn) {
  menu.ShowPanel(kThemePanel);
  menu.Press("Canvas/ThemePanel/Royal");
  EXPECT_EQ(Prefs::GetInt("SelectTheme"), 1);
  EXPECT_EQ(menu.Current(), kEnvironmentPanel);
  menu.ShowPanel(kThemePanel);
  EXPECT_FALSE(menu.Shown("Canvas/ThemePanel/Classic/Hover"));
  EXPECT_TRUE(menu.Shown("Canvas/ThemePanel/Royal/Hover"));
}

TEST_F(Selection, AnEnvironmentPickLoadsTheLoadingSceneASecondLater) {
  Prefs::SetInt("lastselectedMode", 0);
  menu.ShowPanel(kEnvironmentPanel);
  // Counted before the press, so a scene loaded at once would show up as well as one loaded too
  // early.
  const unsigned long long loads = world.engine.scenesLoaded();
  engine::Log::Capture log;
  menu.Press("Canvas/EnvironmentPanel/Rooftop");
  EXPECT_EQ(Prefs::GetInt("lastselectedEnv"), 2);
  EXPECT_TRUE(menu.Shown("Canvas/EnvironmentPanel/Loading"));
  EXPECT_TRUE(log.Contains("Selected_Mode_World"));
  world.Run(0.9);
  EXPECT_EQ(world.engine.scenesLoaded(), loads);
  // The total is now 1.1 seconds, just past the one-second wait; at 0.9 nothing had loaded.
  world.Run(0.2);
  EXPECT_EQ(world.engine.scenesLoaded(), loads + 1);
  EXPECT_EQ(world.engine.currentSceneIndex(), 2);
}

TEST_F(Selection, TheSavedEnvironmentIsTheOneHighlighted) {
  Prefs::SetInt("lastselectedEnv", 1);
  menu.ShowPanel(kEnvironmentPanel);
  EXPECT_FALSE(menu.Shown("Canvas/EnvironmentPanel/Arena/Hover"));
  EXPECT_TRUE(menu.Shown("Canvas/EnvironmentPanel/Playground/Hover"));
  EXPECT_FALSE(menu.Shown("Canvas/EnvironmentPanel/Rooftop/Hover"));
}

}  // namespace
