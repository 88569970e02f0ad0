#include <gtest/gtest.h>

#include <string>

#include "ads/admob_ads_manager.h"
#include "ads/initialised_ads_world.h"

namespace {

using Fallback = AdmobAdsManager::Fallback;

const Fallback* const kFullScreenEvents[] = {&AdmobAdsManager::mediumECPM,
                                             &AdmobAdsManager::lowEcpm,
                                             &AdmobAdsManager::RewardVideoMediumECPM,
                                             &AdmobAdsManager::RewardVideoLowECPM,
                                             &AdmobAdsManager::RewardInterstitialMediumECPM,
                                             &AdmobAdsManager::RewardInterstitialLowECPM};

}  // namespace

// Requests that end in no ad, a load error or an ad that fails to show, over and over, as a
// long run without fill makes them: each event holds at most the entry of the request under
// way, and the lists the changes replaced are freed as they go.
TEST(FallbackBound, ManyRequestsWithoutAShownAdLeaveEachEventAtMostOneEntry) {
  const char* const networks[] = {
      "fill=0",
      "interstitial=error,rewarded=error",
      "interstitial=showfail,rewarded=showfail",
      "interstitial.high=nofill,interstitial.medium=showfail,rewarded.medium=error",
  };
  constexpr int kCycles = 40;
  for (const char* network : networks) {
    SCOPED_TRACE(network);
    InitialisedAdsWorld world(std::string(network) + ",interstitial-seconds=0,rewarded-seconds=0");
    AdmobAdsManager& m = *world.manager;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      m.LoadInterstitial();
      m.LoadRewardedVideo();
      m.LoadRewardedInterstitial();
      world.Run(0.6);
      m.ShowInterstitial();
      m.ShowRewardedVideo([] {});
      world.Run(0.6);
      for (const Fallback* event : kFullScreenEvents) {
        ASSERT_LE(event->size(), 1u) << "cycle " << cycle;
        ASSERT_LE(event->listsPutAside(), 2u) << "cycle " << cycle;
      }
    }
    EXPECT_GE(world.ads.requests().size(), static_cast<size_t>(kCycles)) << "it kept asking";
  }
}
