#include <gtest/gtest.h>

#include "ads/app_open_ad_manager.h"
#include "ads/initialised_ads_world.h"
#include "gameplay/gameplay_controller.h"
#include "platform/core/log.h"
#include "ui/sounds_manager.h"

namespace {

// A level of mode 0 under way, its music playing, with the ads initialised and an app-open ad
// and an interstitial loaded.
struct LevelWithAds : InitialisedAdsWorld {
  LevelWithAds() : InitialisedAdsWorld("") {
    engine.LoadScene("GamePlay1");
    Run(1);
    pausePanel = engine.FindPath("HUD/PausePanel");
  }
  bool MusicPaused() const {
    const SoundsManager* sounds = SoundsManager::Instance();
    const auto voices = audio.voices(sounds->musicSource->sourceId());
    return !voices.empty() && voices.front().paused;
  }
  engine::GameObject* pausePanel = nullptr;
};

}  // namespace

// A player who puts another window in front of the game comes back to a level standing still
// under the pause panel and to the music where it stopped, without an ad: only a trip to the
// background (minimised, hidden) is a return for the app-open ad, which then shows once.
TEST(AppFocus, AnotherWindowInFrontPausesTheLevelAndTheMusicAndOnlyABackgroundTripShowsAnAd) {
  LevelWithAds world;
  ASSERT_TRUE(AppOpenAdManager::Instance().ad);
  ASSERT_TRUE(world.manager->IsInterstitialAdReady());
  ASSERT_NE(world.pausePanel, nullptr);
  ASSERT_FALSE(world.pausePanel->activeInHierarchy());
  ASSERT_FALSE(world.MusicPaused());
  engine::Log::Capture log;

  world.engine.SendAppFocus(false);
  world.Run(1);
  EXPECT_TRUE(world.pausePanel->activeInHierarchy());
  EXPECT_EQ(world.engine.timeScale(), 0.0f);
  EXPECT_TRUE(world.MusicPaused());
  world.engine.SendAppFocus(true);
  world.Run(1);
  EXPECT_TRUE(world.pausePanel->activeInHierarchy()) << "the player resumes the level";
  EXPECT_FALSE(world.MusicPaused());
  EXPECT_FALSE(world.ads.showing());
  EXPECT_EQ(FullScreenShows(log), 0u) << testing::PrintToString(log.texts());

  world.engine.SendAppPause(true);
  world.engine.SendAppPause(false);
  world.Frames(2);
  EXPECT_TRUE(world.ads.showing());
  EXPECT_EQ(log.Count("QV >> AppOpen:H_ECPM_Show"), 1u);
  EXPECT_EQ(FullScreenShows(log), 1u);
}

// The pause panel opens only over a level being played for: not over a result panel or the
// revive offer, which hide the HUD, and not twice.
TEST(AppFocus, TheFocusGoingOpensThePausePanelOnlyOverPlay) {
  const struct {
    const char* what;
    const char* panel;  // shown before the focus goes
    bool pauses;
  } cases[] = {
      {"play", nullptr, true},
      {"the pause panel already open", "HUD/PausePanel", true},
      {"the fail panel", "HUD/FailPanel", false},
      {"the complete panel", "HUD/CompletePanel", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelWithAds world;
    if (c.panel) {
      GameplayController::Instance().HUD_Status(false);
      world.engine.FindPath(c.panel)->SetActive(true);
    }
    world.Run(0.5);
    engine::Log::Capture log;
    world.engine.SendAppFocus(false);
    world.Run(0.5);
    EXPECT_EQ(world.pausePanel->activeInHierarchy(), c.pauses);
    EXPECT_EQ(FullScreenShows(log), 0u) << testing::PrintToString(log.texts());
  }
}
