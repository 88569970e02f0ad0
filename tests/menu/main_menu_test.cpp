#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "global/coin_ledger.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_world.h"
#include "ui/balance_label.h"
#include "ui/game_manager.h"
#include "ui/ui_manager.h"
#include "ui/web_addresses.h"

using engine::Prefs;

namespace {

struct MainMenu : ::testing::Test {
  GameWorld world;
  engine::Log::Capture log;

  void Load() {
    world.engine.LoadScene("MainMenu");
    world.Frames(1);
  }
  bool Shown(const std::string& path) const {
    const engine::GameObject* o = world.engine.FindPath(path);
    return o && o->activeInHierarchy();
  }
  std::string Label(const char* path) const {
    return world.engine.FindPath(path)->GetComponent<engine::Text>()->text;
  }
  void Press(const std::string& path) {
    engine::GameObject* o = world.engine.FindPath(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
  }
  int Clicks() const {
    const auto& ev = world.audio.events();
    return static_cast<int>(std::count_if(ev.begin(), ev.end(), [](const auto& e) {
      return e.kind == engine::SilentAudioDevice::Kind::OneShot && e.clip == "click_game";
    }));
  }
};

}  // namespace

// Balances show the saved values as plain numbers, and again, refreshed, each time the panel
// is shown; showing it also sets the game going at normal speed.
TEST_F(MainMenu, TheBalancesShowTheSavedValuesEachTimeThePanelIsShown) {
  const struct {
    int coins, diamonds;
    const char* coinsShown;
    const char* diamondsShown;
  } cases[] = {{0, 0, "0", "0"}, {1250, 7, "1250", "7"}, {-30, 1000000, "-30", "1000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coinsShown);
    Prefs::SetInt("TotalLevelreward", c.coins);
    Prefs::SetInt("Daimond", c.diamonds);
    Load();
    EXPECT_EQ(Label("Canvas/MainMenuPanel/Coins/Count"), c.coinsShown);
    EXPECT_EQ(Label("Canvas/MainMenuPanel/Diamonds/Count"), c.diamondsShown);
  }
  Prefs::SetInt("TotalLevelreward", 40);
  world.engine.SetTimeScale(0);
  Press("Canvas/MainMenuPanel/Play");
  Press("Canvas/BallPanel/Back");
  EXPECT_EQ(Label("Canvas/MainMenuPanel/Coins/Count"), "40");
  world.Frames(1);
  EXPECT_EQ(world.engine.timeScale(), 1.0f);
}

// A popup that pays or charges leaves no stale figure behind it: every balance label under
// the store, the settings and the avatar popups, on the main menu and on the ball panel, shows
// the stored balances by the next frame.
TEST_F(MainMenu, BalancesBehindAPopupFollowTheStoredValues) {
  struct Case {
    const char* panel;  // shown under the popup
    const char* opener;
    const char* popup;
    std::vector<std::string> labels;  // coins, then diamonds
  };
  const std::vector<std::string> menuLabels = {"Canvas/MainMenuPanel/Coins/Count",
                                               "Canvas/MainMenuPanel/Diamonds/Count"};
  const std::vector<std::string> ballLabels = {"Canvas/BallPanel/Coins/Value",
                                               "Canvas/BallPanel/Diamonds/Value"};
  for (const Case& c : std::vector<Case>{
           {nullptr, "Canvas/MainMenuPanel/Store", "Canvas/StorePanel", menuLabels},
           {nullptr, "Canvas/MainMenuPanel/Settings", "Canvas/SettingsPanel", menuLabels},
           {nullptr, "Canvas/MainMenuPanel/Avatar", "Canvas/AvatarPanel", menuLabels},
           {"Canvas/MainMenuPanel/Play", "Canvas/BallPanel/Profile", "Canvas/AvatarPanel",
            ballLabels}}) {
    SCOPED_TRACE(c.popup);
    Prefs::SetInt("TotalLevelreward", 1659);
    Prefs::SetInt("Daimond", 3);
    Load();
    if (c.panel) Press(c.panel);
    Press(c.opener);
    ASSERT_TRUE(Shown(c.popup));
    EXPECT_EQ(Label(c.labels[0].c_str()), "1659");
    // A pack of the store, a reward: the balance changes while the popup is up.
    CoinLedger::Add(300);
    Prefs::SetInt("Daimond", 5);
    world.Frames(1);
    EXPECT_EQ(Label(c.labels[0].c_str()), "1959");
    EXPECT_EQ(Label(c.labels[1].c_str()), "5");
  }
}

// Every balance the menu scene shows, on the main menu, the popups and each panel of the list,
// follows the stored figures while it is on screen: a change made under it (a store pack, a
// reward, a purchase) shows by the next frame. Every balance label of the scene is in the table.
TEST_F(MainMenu, EveryBalanceOnScreenShowsTheStoredValue) {
  struct Case {
    const char* coins;
    const char* diamonds;  // or null: the coins alone
    std::function<void()> show;
  };
  const auto listPanel = [this](int position) {
    return [this, position] { UIManager::Instance().ShowUI(position); };
  };
  const auto popup = [this](const char* path) {
    return [this, path] { world.engine.FindPath(path)->SetActive(true); };
  };
  const Case cases[] = {
      {"Canvas/MainMenuPanel/Coins/Count", "Canvas/MainMenuPanel/Diamonds/Count", [] {}},
      {"Canvas/StorePanel/Window/Coins/Count", "Canvas/StorePanel/Window/Diamonds/Count",
       [this] { Press("Canvas/MainMenuPanel/Store"); }},
      {"Canvas/DailyRewardPanel/Window/Coins/Count", nullptr, popup("Canvas/DailyRewardPanel")},
      {"Canvas/BallPanel/Coins/Value", "Canvas/BallPanel/Diamonds/Value", listPanel(1)},
      {"Canvas/ModePanel/Coins/Value", "Canvas/ModePanel/Diamonds/Value", listPanel(2)},
      {"Canvas/LevelPanel/Coins/Value", "Canvas/LevelPanel/Diamonds/Value", listPanel(3)},
      {"Canvas/ThemePanel/Coins/Value", "Canvas/ThemePanel/Diamonds/Value", listPanel(4)},
      {"Canvas/EnvironmentPanel/Coins/Value", "Canvas/EnvironmentPanel/Diamonds/Value",
       listPanel(5)},
  };
  const auto Shows = [this](const Case& c, const char* coins, const char* diamonds) {
    EXPECT_EQ(Label(c.coins), coins);
    if (c.diamonds) {
      EXPECT_EQ(Label(c.diamonds), diamonds);
    }
  };
  std::set<std::string> covered;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    covered.insert(c.coins);
    if (c.diamonds) covered.insert(c.diamonds);
    Prefs::SetInt("TotalLevelreward", 1659);
    Prefs::SetInt("Daimond", 3);
    Load();
    c.show();
    world.Frames(1);
    ASSERT_TRUE(Shown(c.coins));
    Shows(c, "1659", "3");
    CoinLedger::Add(300);
    Prefs::SetInt("Daimond", 5);
    world.Frames(1);
    Shows(c, "1959", "5");
  }
  for (const auto& o : world.engine.objects()) {
    if (o->GetComponent<BalanceLabel>()) {
      EXPECT_TRUE(covered.contains(o->Path())) << o->Path();
    }
  }
}

// Each control of the menu: the click, its design event (or none), and what it opens: a panel
// over the menu or a configured web address.
TEST_F(MainMenu, EachButtonClicksLogsItsEventAndOpensItsPanelOrAddress) {
  const WebAddresses& web = WebAddresses::Configured();
  const struct {
    const char* button;
    const char* event;  // or null: no line at all
    const char* shows;  // or null
    std::string url;    // or empty
  } cases[] = {
      {"Canvas/MainMenuPanel/Play", "MainMenu_Press_Next", "Canvas/BallPanel", ""},
      {"Canvas/MainMenuPanel/Store", "MainMenu_Press_Store", "Canvas/StorePanel", ""},
      {"Canvas/MainMenuPanel/Coins", "MainMenu_Press_Store", "Canvas/StorePanel", ""},
      {"Canvas/MainMenuPanel/Diamonds", "MainMenu_Press_Store", "Canvas/StorePanel", ""},
      {"Canvas/MainMenuPanel/Settings", "MainMenu_Press_Settings", "Canvas/SettingsPanel", ""},
      {"Canvas/MainMenuPanel/Avatar", "MainMenu_Press_Avatar", "Canvas/AvatarPanel", ""},
      {"Canvas/MainMenuPanel/Quit", nullptr, "Canvas/QuitPanel", ""},
      {"Canvas/MainMenuPanel/RateUs", "MainMenu_Press_RateUs", nullptr, web.storeListing},
      {"Canvas/MainMenuPanel/MoreGames", "MainMenu_Press_MoreGames", nullptr, web.moreApps},
      {"Canvas/MainMenuPanel/Social", "MainMenu_Press_FB", nullptr, web.socialPage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Load();
    const size_t opened = world.device.openedUrls().size();
    world.audio.ClearEvents();
    log.Clear();
    Press(c.button);
    EXPECT_EQ(Clicks(), 1);
    // Headless, an address opened is an info line naming it.
    std::vector<std::string> lines;
    if (c.event) lines.push_back(c.event);
    if (!c.url.empty()) lines.push_back("Open web address " + c.url);
    // The ball panel notes its first opening on a fresh store.
    if (c.shows && std::string(c.shows) == "Canvas/BallPanel") lines.push_back("FIRST");
    EXPECT_EQ(log.texts(), lines);
    if (c.shows) {
      EXPECT_TRUE(Shown(c.shows));
    }
    ASSERT_EQ(world.device.openedUrls().size(), opened + (c.url.empty() ? 0 : 1));
    if (!c.url.empty()) {
      EXPECT_EQ(world.device.openedUrls().back(), c.url);
    }
    EXPECT_TRUE(Shown("Canvas/MainMenuPanel") || std::string(c.button).ends_with("/Play"));
  }
}

TEST_F(MainMenu, QuitYesEndsTheGameAfterItsEventAndNoClosesThePrompt) {
  Load();
  Press("Canvas/MainMenuPanel/Quit");
  log.Clear();
  Press("Canvas/QuitPanel/No");
  EXPECT_FALSE(Shown("Canvas/QuitPanel"));
  EXPECT_TRUE(log.Contains("Quit_Press_No"));
  EXPECT_FALSE(world.engine.quitRequested());
  Press("Canvas/MainMenuPanel/Quit");
  Press("Canvas/QuitPanel/Yes");
  EXPECT_TRUE(log.Contains("Quit_Press_Yes"));
  EXPECT_TRUE(world.engine.quitRequested());
  world.Frames(1);
  EXPECT_TRUE(world.engine.hasQuit());
}

namespace {

// What the player can press now: the controls shown, on top and interactable.
std::vector<std::string> Pressable(const GameWorld& world) {
  std::vector<std::string> paths;
  for (const auto& o : world.engine.objects())
    if (o->activeInHierarchy() && o->GetComponent<engine::Button>() &&
        world.ui.PressPoint(o->Path()))
      paths.push_back(o->Path());
  return paths;
}

std::string Key(const std::vector<std::string>& paths) {
  std::string key;
  for (const std::string& p : paths) key += p + "\n";
  return key;
}

}  // namespace

// No sequence of presses leaves the player without a control, and from every screen the
// menu can be reached again: every screen reachable from the menu is walked, each by replaying
// its presses in a fresh game. A press that leaves the menu (quit, a scene load) ends a walk.
TEST(MenuWalk, EveryScreenHasAControlAndAWayBackToTheMenu) {
  struct Screen {
    std::vector<std::string> presses;
    std::vector<std::string> controls;
    std::set<std::string> next;  // keys of the screens one press away
  };
  // Plays `presses` from a fresh start of the menu; null when they left it.
  auto play =
      [](const std::vector<std::string>& presses) -> std::unique_ptr<std::vector<std::string>> {
    GameWorld world;
    Prefs::SetInt("UserConsent", 1);
    world.engine.LoadScene("MainMenu");
    world.Frames(1);
    for (const std::string& p : presses) {
      const auto point = world.ui.PressPoint(p);
      EXPECT_TRUE(point) << p;
      if (!point) return nullptr;
      world.engine.FindPath(p)->GetComponent<engine::Button>()->Click();
      world.Run(1);  // a timed load starts within a second or waits ten
      if (world.engine.quitRequested() || world.engine.currentSceneName() != "MainMenu")
        return nullptr;
    }
    return std::make_unique<std::vector<std::string>>(Pressable(world));
  };
  std::map<std::string, Screen> screens;
  const auto first = play({});
  ASSERT_TRUE(first);
  const std::string home = Key(*first);
  screens[home] = {{}, *first, {}};
  std::vector<std::string> open = {home};
  while (!open.empty()) {
    const std::string key = open.back();
    open.pop_back();
    for (const std::string& control : screens[key].controls) {
      std::vector<std::string> presses = screens[key].presses;
      presses.push_back(control);
      const auto after = play(presses);
      if (!after) continue;
      SCOPED_TRACE(presses.back());
      ASSERT_FALSE(after->empty()) << "nothing left to press after " << Key(presses);
      const std::string reached = Key(*after);
      screens[key].next.insert(reached);
      if (!screens.count(reached)) {
        screens[reached] = {presses, *after, {}};
        open.push_back(reached);
      }
    }
  }
  EXPECT_GE(screens.size(), 8u) << "the walk reached the panels and the popups";
  // Every screen leads back to the menu: the screens that reach one where the menu's Play can
  // be pressed (at a first start the daily reward covers it), grown until nothing changes.
  std::set<std::string> reachHome;
  for (const auto& [key, screen] : screens)
    if (std::count(screen.controls.begin(), screen.controls.end(), "Canvas/MainMenuPanel/Play"))
      reachHome.insert(key);
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [key, screen] : screens)
      if (!reachHome.count(key) &&
          std::any_of(screen.next.begin(), screen.next.end(),
                      [&](const std::string& n) { return reachHome.count(n) > 0; })) {
        reachHome.insert(key);
        grew = true;
      }
  }
  for (const auto& [key, screen] : screens)
    EXPECT_TRUE(reachHome.count(key))
        << "no way back from the screen after " << Key(screen.presses);
}

// A mode is chosen by what it is: each row of the mode panel names its mode and says in a line
// how it plays, none a bare number and no two alike.
TEST_F(MainMenu, EveryModeHasANameAndALineOnHowItPlays) {
  Load();
  std::set<std::string> names, lines;
  for (int mode = 1; mode <= 5; ++mode) {
    const std::string row = "Canvas/ModePanel/Mode" + std::to_string(mode);
    const std::string name = Label((row + "/Name").c_str());
    const std::string line = Label((row + "/About").c_str());
    SCOPED_TRACE(row + ": " + name + " / " + line);
    EXPECT_NE(name.rfind("MODE", 0), 0u) << "a name, not a number";
    EXPECT_GE(line.size(), 16u) << "a line that says how the mode plays";
    EXPECT_LE(line.size(), 36u) << "one line on the row";
    names.insert(name);
    lines.insert(line);
  }
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(lines.size(), 5u);
}
