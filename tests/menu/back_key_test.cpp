#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_fixture.h"
#include "platform/store/prefs.h"
#include "support/game_world.h"

namespace {

// The real menu or gameplay scene, started, with the daily reward's own popup put away.
struct Screens {
  GameWorld world;

  explicit Screens(const char* scene) {
    engine::Prefs::SetInt("UserConsent", 1);
    world.engine.LoadScene(scene);
    world.Run(0.5);
    if (auto* daily = world.engine.FindPath("Canvas/DailyRewardPanel")) daily->SetActive(false);
  }
  void Back() {
    world.backKey.FeedPress();
    world.Frames(2);
  }
  bool Shown(const std::string& path) const {
    const engine::GameObject* object = world.engine.FindPath(path);
    return object && object->activeInHierarchy();
  }
};

}  // namespace

// One press of the back key on each kind of screen: a popup closes, a panel of the menu's list
// steps back (and the main menu asks whether to quit), a level opens its pause panel and the
// pause panel goes back to the level; a prompt that must be answered and a result panel keep
// the key.
TEST(BackKey, EachScreenGoesBackItsOwnWay) {
  const struct {
    const char* what;
    const char* scene;
    std::vector<std::string> presses;  // buttons pressed to reach the screen
    std::vector<std::string> opened;   // objects shown to reach it
    std::string gone;                  // shown before the key, hidden after it
    std::string shown;                 // shown after the key
  } cases[] = {
      {"the main menu", "MainMenu", {}, {}, "", "Canvas/QuitPanel"},
      {"the quit prompt",
       "MainMenu",
       {"Canvas/MainMenuPanel/Quit"},
       {},
       "Canvas/QuitPanel",
       "Canvas/MainMenuPanel"},
      {"the settings",
       "MainMenu",
       {"Canvas/MainMenuPanel/Settings"},
       {},
       "Canvas/SettingsPanel",
       "Canvas/MainMenuPanel"},
      {"the store",
       "MainMenu",
       {"Canvas/MainMenuPanel/Store"},
       {},
       "Canvas/StorePanel",
       "Canvas/MainMenuPanel"},
      {"a popup over a popup",
       "MainMenu",
       {"Canvas/MainMenuPanel/Settings"},
       {"Canvas/SurePanel"},
       "Canvas/SurePanel",
       "Canvas/SettingsPanel"},
      {"the ball panel",
       "MainMenu",
       {"Canvas/MainMenuPanel/Play"},
       {},
       "Canvas/BallPanel",
       "Canvas/MainMenuPanel"},
      {"the mode panel",
       "MainMenu",
       {"Canvas/MainMenuPanel/Play", "Canvas/BallPanel/Select"},
       {},
       "Canvas/ModePanel",
       "Canvas/BallPanel"},
      {"the privacy prompt", "MainMenu", {}, {"Canvas/PrivacyPolicy"}, "", "Canvas/PrivacyPolicy"},
      {"a level", "GamePlay1", {}, {}, "", "HUD/PausePanel"},
      {"the pause panel",
       "GamePlay1",
       {"HUD/InGameUI/PauseButton"},
       {},
       "HUD/PausePanel",
       "HUD/InGameUI"},
      {"the fail panel", "GamePlay1", {}, {"HUD/FailPanel"}, "", "HUD/FailPanel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Screens screens(c.scene);
    for (const std::string& press : c.presses) {
      ASSERT_TRUE(Click(screens.world.engine, press)) << press;
      screens.world.Frames(2);
    }
    for (const std::string& open : c.opened) At(screens.world.engine, open).SetActive(true);
    screens.world.Frames(2);
    if (!c.gone.empty()) {
      ASSERT_TRUE(screens.Shown(c.gone));
    }
    const bool shownBefore = screens.Shown(c.shown);
    screens.Back();
    if (!c.gone.empty()) {
      EXPECT_FALSE(screens.Shown(c.gone));
    }
    EXPECT_TRUE(screens.Shown(c.shown));
    // Keeping the key means nothing else moved: no quit prompt, no pause.
    if (c.gone.empty() && shownBefore) {
      EXPECT_FALSE(screens.Shown("Canvas/QuitPanel"));
      EXPECT_FALSE(screens.Shown("HUD/PausePanel"));
    }
  }
}

// One press goes back one step however many frames pass.
TEST(BackKey, APressGoesBackOnce) {
  Screens screens("MainMenu");
  ASSERT_TRUE(Click(screens.world.engine, "Canvas/MainMenuPanel/Play"));
  ASSERT_TRUE(Click(screens.world.engine, "Canvas/BallPanel/Select"));
  screens.world.Frames(2);
  ASSERT_TRUE(screens.Shown("Canvas/ModePanel"));
  screens.Back();
  screens.world.Frames(10);
  EXPECT_TRUE(screens.Shown("Canvas/BallPanel"));
  EXPECT_FALSE(screens.Shown("Canvas/MainMenuPanel"));
}
