#include <gtest/gtest.h>

#include "menu/menu_fixture.h"
#include "platform/store/prefs.h"
#include "support/game_world.h"

// A run without a window has no full screen to switch: the settings show no switch for it,
// rather than one that would do nothing. (With a window, the program's tests press it.)
TEST(FullScreenToggle, AHeadlessRunShowsNoSwitch) {
  GameWorld world;
  engine::Prefs::SetInt("UserConsent", 1);
  world.engine.LoadScene("MainMenu");
  world.Run(0.5);
  At(world.engine, "Canvas/DailyRewardPanel").SetActive(false);
  ASSERT_TRUE(Click(world.engine, "Canvas/MainMenuPanel/Settings"));
  world.Frames(2);
  ASSERT_TRUE(At(world.engine, "Canvas/SettingsPanel/Window/Vibration").activeInHierarchy());
  for (const char* part : {"Label", "On", "Off"})
    EXPECT_FALSE(At(world.engine, std::string("Canvas/SettingsPanel/Window/FullScreen/") + part)
                     .activeSelf())
        << part;
}
