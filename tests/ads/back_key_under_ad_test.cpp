#include <gtest/gtest.h>

#include "ads/initialised_ads_world.h"

// A full-screen ad takes every press, the back key's too: the menu under it does not move. Once
// the ad has gone the key works again.
TEST(BackKey, DoesNothingUnderAFullScreenAd) {
  InitialisedAdsWorld world("");
  world.engine.LoadScene("MainMenu");
  world.Run(0.5);
  if (auto* daily = world.engine.FindPath("Canvas/DailyRewardPanel")) daily->SetActive(false);
  world.engine.SendAppPause(true);
  world.engine.SendAppPause(false);
  world.Frames(2);
  ASSERT_TRUE(world.ads.showing());
  const engine::GameObject* quit = world.engine.FindPath("Canvas/QuitPanel");
  ASSERT_NE(quit, nullptr);
  world.backKey.FeedPress();
  world.Frames(2);
  EXPECT_FALSE(quit->activeInHierarchy());
  world.ads.SkipAd();
  for (int frame = 0; frame < 120 && world.ads.showing(); ++frame) world.Frames(1);
  ASSERT_FALSE(world.ads.showing());
  world.backKey.FeedPress();
  world.Frames(2);
  EXPECT_TRUE(quit->activeInHierarchy());
}
