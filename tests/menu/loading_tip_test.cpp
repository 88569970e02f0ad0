#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "ads/admob_ads_manager.h"
#include "ads/preference_manager.h"
#include "platform/ui/banner_layout.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"
#include "support/game_world.h"

namespace {

bool Overlap(const engine::UiBox& a, const engine::UiBox& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A first start whose ad package has initialised with every ad filling, so the loading scene
// opens over an interstitial, as it does after the selection panels.
struct AdWorld : GameWorld {
  explicit AdWorld(const glm::ivec2& size) {
    screen.width = size.x;
    screen.height = size.y;
    device.OverrideMemoryMb(2048);
    PreferenceManager::Set_PrivacyPolicyAgreeStatus(1);
    engine::Prefs::SetInt("UserConsent", 1);
    EXPECT_TRUE(ConfigureAds("appopen=nofill"));
    engine.LoadScene(size_t{0});
    Run(3.6);  // the splash wakes the ad package after three seconds
    consent.Answer(true);
    Run(1.5);
    const AdmobAdsManager* manager = engine.FindFirstActive<AdmobAdsManager>();
    EXPECT_TRUE(manager && manager->isAdmobInitialized);
  }
};

}  // namespace

// The interstitial covers the whole window while it is up, so the loading screen's tip is
// read after it: the screen stays up, whole, for a while once the ad has gone, and then no
// banner stands over the tip.
TEST(LoadingTip, IsSeenUncoveredAfterTheInterstitialAtEveryWindowSize) {
  for (const glm::ivec2 size :
       {glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(1280, 720)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    AdWorld world(size);
    world.engine.LoadScene("Loading");
    const engine::GameObject* tip = world.engine.FindPath("LoadingScreen/Tip");
    ASSERT_NE(tip, nullptr);
    const auto* screen =
        world.engine.FindPath("LoadingScreen")->GetComponent<engine::CanvasGroup>();
    bool adSeen = false, bannerSeen = false;
    double seenSeconds = 0;
    for (int i = 0; i < 12 / GameWorld::kFrame; ++i) {
      world.Frames(1);
      if (!world.engine.FindPath("LoadingScreen")) break;  // gone after its fade out
      if (world.ads.showing()) {
        adSeen = true;
        continue;
      }
      if (screen->alpha < 0.99f) continue;
      seenSeconds += GameWorld::kFrame;
      const auto box = tip->GetComponent<engine::UiRect>()->ScreenBox();
      ASSERT_TRUE(box);
      const glm::vec2 window(static_cast<float>(size.x), static_cast<float>(size.y));
      for (const auto& banner : world.ads.shownBanners()) {
        bannerSeen = true;
        EXPECT_FALSE(Overlap(*box, engine::BannerScreenBox(banner.size, banner.position, window)))
            << "banner " << banner.unitId << " over the tip";
      }
    }
    EXPECT_TRUE(adSeen) << "the loading scene opened over an interstitial";
    EXPECT_TRUE(bannerSeen) << "the loading screen's banner is up beside the tip";
    EXPECT_GE(seenSeconds, 2.0) << "the tip is on screen, uncovered, long enough to read";
  }
}
