/*
 * Drives the mode panel inside the selection menu scene and checks which modes open, which stay
 * locked and what the player is told. Showing the panel runs the unlock rules, so tests that need
 * saved progress write it to Prefs before ShowPanel and read the store, locks and popup
 * afterwards. Modes open in two ways: by level progress when the panel is shown, and by watched
 * videos through Modesunlock. Modes count from 0 in the code and the prefs, but from 1 in object
 * paths and flag names.
 */
#include "progression/mode_selection.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "global/array_prefs.h"
#include "menu_fixture.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

using engine::Prefs;

namespace {

constexpr int kModePanel = 2;
const std::vector<std::string> kFlags = {"Mode2Unlock", "Mode3Unlock", "Mode4Unlock",
                                         "Mode5Unlock"};

// The menu spawns its scene into world while it is being constructed, so world has to stay
// declared before it.
struct ModePanel : ::testing::Test {
  GameWorld world;
  SelectionMenu menu{world};

  Mode_Selection& panel() { return menu.Get<Mode_Selection>("Canvas/ModePanel"); }
  std::string ModePath(int mode) { return "Canvas/ModePanel/Mode" + std::to_string(mode + 1); }
  // Shown looks at the whole hierarchy, so this is also false while the panel itself is hidden;
  // show the panel first.
  bool LockShown(int mode) { return menu.Shown(ModePath(mode) + "/Lock"); }
};

// A row seeds the store and lists what one showing of the panel must leave there. An empty stored
// leaves ModesUnlocked unwritten, as on a first opening, and after needs five entries because the
// test indexes it by mode.
struct UnlockCase {
  const char* name;
  int mode;
  int level;  // "lastUnlockedLevel" + mode
  std::vector<bool> stored;
  std::vector<std::string> flagsBefore;
  std::vector<bool> after;
  std::vector<std::string> flagsAfter;
  int selectedAfter;
  const char* message;  // null: none
};

// The popup body is compared character for character, so the trailing space in these four texts
// counts.
const char* const kSecond =
    "Congratulations your Second Mode Unlock Enjoy with This Fantasic Mode ";
const char* const kThird = "Congratulations your Third Mode Unlock Enjoy with This Fantasic Mode ";
const char* const kFourth =
    "Congratulations your Fourth Mode Unlock Enjoy with This Fantasic Mode ";
const char* const kFifth = "Congratulations your Fifth Mode Unlock Enjoy with This Fantasic Mode ";
const std::vector<bool> kFirst = {true, false, false, false, false};
const std::vector<bool> kTwo = {true, true, false, false, false};
const std::vector<bool> kThree = {true, true, true, false, false};

TEST(ModeUnlock, ProgressOpensTheNextModeByTheRules) {
  // With mode 0 selected, levels 4 and 13 open mode 1, while 3 and 14 open nothing. With mode 1 at
  // level 9 the third and fourth rules both fit, yet one showing opens one mode: mode 2 from kTwo,
  // then mode 3 from kThree.
  const std::vector<UnlockCase> cases = {
      {"mode 0, three levels open", 0, 3, {}, {}, kFirst, {}, 0, nullptr},
      {"mode 0, four levels done", 0, 4, {}, {}, kTwo, {"Mode2Unlock"}, 1, kSecond},
      {"mode 0 at its upper bound", 0, 13, {}, {}, kTwo, {"Mode2Unlock"}, 1, kSecond},
      {"mode 0 past its upper bound", 0, 14, {}, {}, kFirst, {}, 0, nullptr},
      {"mode 1 already granted", 0, 4, kTwo, {"Mode2Unlock"}, kTwo, {"Mode2Unlock"}, 0, nullptr},
      {"mode 1 at 9: the third rule first",
       1,
       9,
       kTwo,
       {"Mode2Unlock"},
       kThree,
       {"Mode2Unlock", "Mode3Unlock"},
       2,
       kThird},
      {"mode 1 at 9 once more: the fourth",
       1,
       9,
       kThree,
       {"Mode2Unlock", "Mode3Unlock"},
       {true, true, true, true, false},
       {"Mode2Unlock", "Mode3Unlock", "Mode4Unlock"},
       3,
       kFourth},
      {"mode 1 at the fourth's bound",
       1,
       18,
       kThree,
       {"Mode2Unlock", "Mode3Unlock"},
       {true, true, true, true, false},
       {"Mode2Unlock", "Mode3Unlock", "Mode4Unlock"},
       3,
       kFourth},
      {"mode 1 past the fourth's bound",
       1,
       19,
       kThree,
       {"Mode2Unlock", "Mode3Unlock"},
       kThree,
       {"Mode2Unlock", "Mode3Unlock"},
       1,
       nullptr},
      {"mode 3: the fifth skips mode 2",
       3,
       4,
       {true, false, false, true, false},
       {},
       {true, true, false, true, true},
       {"Mode4Unlock", "Mode5Unlock"},
       1,
       kFifth},
  };
  for (const UnlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows must not inherit each other's store: the fourth expects kFirst although the third ended
    // at kTwo.
    GameWorld world;
    SelectionMenu menu{world};
    Prefs::SetInt("lastselectedMode", c.mode);
    Prefs::SetInt("lastUnlockedLevel" + std::to_string(c.mode), c.level);
    if (!c.stored.empty()) ArrayPrefs::SetBoolArray("ModesUnlocked", c.stored);
    for (const std::string& flag : c.flagsBefore) Prefs::SetInt(flag, 1);

    menu.ShowPanel(kModePanel);

    EXPECT_EQ(ArrayPrefs::GetBoolArray("ModesUnlocked"), c.after);
    for (const std::string& flag : kFlags) {
      const bool set =
          std::find(c.flagsAfter.begin(), c.flagsAfter.end(), flag) != c.flagsAfter.end();
      EXPECT_EQ(Prefs::GetInt(flag), set ? 1 : 0) << flag;
    }
    EXPECT_EQ(Prefs::GetInt("lastselectedMode"), c.selectedAfter);
    for (int m = 0; m < 5; ++m)
      EXPECT_EQ(menu.Shown("Canvas/ModePanel/Mode" + std::to_string(m + 1) + "/Lock"),
                !c.after[static_cast<size_t>(m)])
          << m;
    EXPECT_EQ(menu.Shown("Canvas/MessagePopup"), c.message != nullptr);
    if (c.message) {
      EXPECT_EQ(menu.TextOf("Canvas/MessagePopup/Window/Body"), c.message);
      EXPECT_EQ(menu.TextOf("Canvas/MessagePopup/Window/Title"), "Congratulations");
    }
  }
}

TEST_F(ModePanel, TheCongratulationShowsOnce) {
  engine::Log::Capture log;
  Prefs::SetInt("lastUnlockedLevel0", 4);
  menu.ShowPanel(kModePanel);
  ASSERT_TRUE(menu.Shown("Canvas/MessagePopup"));
  menu.Press("Canvas/MessagePopup/Window/Okay");
  // Runs the unlock check directly; the panel change below then runs it once more by the ordinary
  // route.
  panel().ModesUnlockstatus();
  menu.ShowPanel(1);
  menu.ShowPanel(kModePanel);
  EXPECT_FALSE(menu.Shown("Canvas/MessagePopup"));
  // The count spans the whole capture, so it would also catch a repeat whose popup was hidden
  // again before the check above.
  EXPECT_EQ(log.Count("Mode Unlock Second"), 1u);
}

TEST_F(ModePanel, AFirstOpeningStoresTheStartAndOffersOneVideoForMode1) {
  // The start array is written only when the key is missing, so a leftover value would make the
  // test meaningless.
  ASSERT_FALSE(Prefs::HasKey("ModesUnlocked"));
  menu.ShowPanel(kModePanel);
  EXPECT_EQ(ArrayPrefs::GetBoolArray("ModesUnlocked"), kFirst);
  for (int m = 0; m < 5; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(LockShown(m), m > 0);
    // Only the first locked mode offers a video; the locks of modes 2 to 4 show none.
    EXPECT_EQ(menu.Shown(ModePath(m) + "/Lock/Offer/WatchVideo"), m == 1);
  }
  EXPECT_EQ(menu.TextOf(ModePath(1) + "/Lock/Offer/WatchVideo/Videos"),
            "watch 1 video to Unlock this MODE ");
  EXPECT_TRUE(menu.Shown(ModePath(0) + "/Hover"));
}

TEST_F(ModePanel, AModePickStepsOnAndMode0JumpsToTheLevels) {
  struct Case {
    int from, mode, expected;
    bool event;
  };
  // From panel 2 the next panel and the levels panel are both 3, so the rows starting at panel 1
  // tell them apart: mode 0 jumps to 3, mode 2 steps to 2.
  for (const Case& c :
       std::vector<Case>{{2, 0, 3, false}, {1, 0, 3, false}, {2, 2, 3, true}, {1, 2, 2, true}}) {
    SCOPED_TRACE("from " + std::to_string(c.from) + ", mode " + std::to_string(c.mode));
    menu.ShowPanel(c.from);
    // Begins after ShowPanel and anew for each row, so it holds the log of this pick alone.
    engine::Log::Capture log;
    panel().Selected_Mode(c.mode);
    EXPECT_EQ(menu.Current(), c.expected);
    EXPECT_EQ(Prefs::GetInt("lastselectedMode"), c.mode);
    EXPECT_EQ(log.Contains("Selected_Mode_"), c.event);
  }
}

TEST_F(ModePanel, ALockedModeTellsWhatOpensIt) {
  menu.ShowPanel(kModePanel);
  menu.Press(ModePath(3) + "/Lock");
  EXPECT_EQ(menu.TextOf("Canvas/MessagePopup/Window/Body"),
            "Unlock After 10 Levels of Second Mode");
  // A press on a lock must not count as a pick: the panel and the saved mode stay as they were.
  EXPECT_EQ(menu.Current(), kModePanel);
  EXPECT_EQ(Prefs::GetInt("lastselectedMode"), 0);
}

}  // namespace

namespace {

TEST_F(ModePanel, WatchedVideosOpenTheFirstLockedModeOnceTheyReachItsCount) {
  menu.ShowPanel(kModePanel);
  struct Step {
    std::vector<bool> modes;
    int watched;
    const char* message;  // null: none
  };
  // The scene asks one video for mode 1 and two for mode 2.
  const std::vector<Step> steps = {{kTwo, 0, kSecond}, {kTwo, 1, nullptr}, {kThree, 0, kThird}};
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("video " + std::to_string(i + 1));
    // Hides the popup left by the previous video; otherwise the second step, which expects no
    // message, would still see the first one.
    menu.Object("Canvas/MessagePopup").SetActive(false);
    panel().Modesunlock();
    EXPECT_EQ(ArrayPrefs::GetBoolArray("ModesUnlocked"), steps[i].modes);
    // The count restarts at 0 whenever a mode opens, so mode 2 needs two further videos: the
    // second brings it to 1, the third opens the mode.
    EXPECT_EQ(Prefs::GetInt("Totalvideoswatched"), steps[i].watched);
    EXPECT_EQ(menu.Shown("Canvas/MessagePopup"), steps[i].message != nullptr);
    if (steps[i].message) {
      EXPECT_EQ(menu.TextOf("Canvas/MessagePopup/Window/Body"), steps[i].message);
    }
  }
  EXPECT_EQ(menu.TextOf(ModePath(3) + "/Lock/Offer/WatchVideo/Videos"),
            "watch 2 video to Unlock this MODE ");
}

}  // namespace

namespace {

// A count a damaged store holds at either end of its range neither overflows nor keeps the
// video from opening the mode it asks for.
TEST(ModeVideos, AVideoOpensTheModeWhateverCountTheStoreHeld) {
  for (const int stored : {INT_MAX, INT_MIN, -1}) {
    SCOPED_TRACE(stored);
    GameWorld world;
    SelectionMenu menu{world};
    ArrayPrefs::SetBoolArray("ModesUnlocked", {true, false, false, false, false});
    Prefs::SetInt("Totalvideoswatched", stored);
    menu.ShowPanel(kModePanel);
    // The number of videos left stays between 0 and the one asked for: INT_MAX reads as 0, and -1
    // reads as 1 where a plain 1 - (-1) would give 2.
    EXPECT_EQ(
        menu.TextOf("Canvas/ModePanel/Mode2/Lock/Offer/WatchVideo/Videos"),
        stored > 0 ? "watch 0 video to Unlock this MODE " : "watch 1 video to Unlock this MODE ");
    menu.Get<Mode_Selection>("Canvas/ModePanel").Modesunlock();
    EXPECT_EQ(ArrayPrefs::GetBoolArray("ModesUnlocked"), kTwo);
    // Opening the mode clears the count entirely, so no surplus from INT_MAX carries over to the
    // next mode.
    EXPECT_EQ(Prefs::GetInt("Totalvideoswatched"), 0);
  }
}

}  // namespace
