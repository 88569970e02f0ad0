#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/admob_ads_manager.h"
#include "ads/initialised_ads_world.h"
#include "platform/core/log.h"
#include "platform/sdk/rewarded_ad.h"

// A load error keeps the tier and takes out its request's fallback entry; a high video that fails
// to show moves to medium and asks once; the medium video's reward reaches the caller once, on the
// game thread, and its close returns the waterfall to high.
TEST(RewardedWaterfall, AFailureMovesDownTheRewardArrivesOnceAndACloseReturnsToHigh) {
  engine::Log::Capture log;
  InitialisedAdsWorld world("rewarded.high=error+showfail,rewarded.medium=fill");
  const AdmobId& id = world.manager->ADMOB_ID;
  EXPECT_EQ(world.Requests(id.ADMOB_REWARDED_AD_ID_High_ECPM), 0u) << "none at start-up";
  world.manager->LoadRewardedVideo();
  EXPECT_TRUE(world.manager->isRewardedLoadedCallBackPending);
  world.Run(0.6);
  EXPECT_EQ(MediationHandler::rAdStatus, AdLoadingStatus::NoInventory);
  EXPECT_TRUE(AdmobAdsManager::RewardVideo_High_ECPM);
  EXPECT_EQ(log.Count("QV >> Admob:rad:NoInventory:: Internal error."), 1u);
  world.manager->LoadRewardedVideo();
  world.Run(0.6);
  ASSERT_TRUE(world.manager->IsRewardedAdReady());
  EXPECT_EQ(world.Requests(id.ADMOB_REWARDED_AD_ID_High_ECPM), 2u);
  EXPECT_EQ(AdmobAdsManager::RewardVideoMediumECPM.size(), 1u) << "the failed request's went";

  int rewards = 0;
  world.manager->ShowRewardedVideo([&] { ++rewards; });
  world.Run(0.7);
  EXPECT_TRUE(AdmobAdsManager::RewardVideo_Medium_Ecpm);
  EXPECT_EQ(world.Requests(id.ADMOB_REWARDED_AD_ID_Medium_ECPM), 1u) << "the second run stops";
  ASSERT_TRUE(world.manager->IsRewardedAdReady());

  log.Clear();
  world.manager->ShowRewardedVideo([&] { ++rewards; });
  world.Run(7);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(AdmobAdsManager::RewardVideo_High_ECPM);
  EXPECT_FALSE(AdmobAdsManager::RewardVideo_Medium_Ecpm);
  EXPECT_EQ(MediationHandler::rAdStatus, AdLoadingStatus::NotLoaded);
  EXPECT_EQ(log.texts(),
            (std::vector<std::string>{
                "QV >> Admob:rad:ShowCall_M_Ecpm", "QV >> Admob:rad:WillDisplay_M_Ecpm",
                "QV >> Admob:rad:Displayed_M_Ecpm",
                "QV >> give reward to user after watching rAd_M_Ecpm", "QV >> Admob:rad:Closed"}));
}

// A show call that finds the high video spent asks for another only while no request is
// marked pending; a low-tier failure to show clears the mark.
TEST(RewardedWaterfall, ASpentVideoIsReplacedOnlyOnceTheLowTierClearedThePendingMark) {
  const struct {
    const char* adsText;
    int shows;  // show calls before the spent one
    bool requests;
  } cases[] = {{"rewarded=fill", 1, false}, {"rewarded=showfail", 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.adsText);
    InitialisedAdsWorld world(c.adsText);
    const std::string& high = world.manager->ADMOB_ID.ADMOB_REWARDED_AD_ID_High_ECPM;
    world.manager->LoadRewardedVideo();
    world.Run(0.6);
    for (int i = 0; i < c.shows; ++i) {
      world.manager->ShowRewardedVideo(nullptr);
      world.Run(7);
    }
    ASSERT_TRUE(AdmobAdsManager::RewardVideo_High_ECPM);
    ASSERT_NE(world.manager->rewardBasedVideoHighEcpm, nullptr);
    EXPECT_EQ(world.manager->isRewardedLoadedCallBackPending, !c.requests);
    engine::Log::Capture log;
    const size_t before = world.Requests(high);
    world.manager->ShowRewardedVideo(nullptr);
    EXPECT_TRUE(log.Contains("QV >> Admob:rad:NotLoaded"));
    EXPECT_EQ(world.Requests(high) - before, c.requests ? 1u : 0u);
  }
}

// The rewarded interstitial is only marked as requested: Loading for the whole run, and a show
// call that finds nothing to show.
TEST(RewardedWaterfall, TheRewardedInterstitialStaysLoadingAndShowsNothing) {
  InitialisedAdsWorld world("");
  EXPECT_EQ(MediationHandler::riAdStatus, AdLoadingStatus::Loading);
  engine::Log::Capture log;
  world.manager->LoadRewardedInterstitial();
  EXPECT_TRUE(log.texts().empty());
  bool rewarded = false;
  world.manager->ShowRewardedInterstitialAd([&] { rewarded = true; });
  world.Run(1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"QV >> Admob:riad:ShowCall_H_ECPM"});
  EXPECT_FALSE(world.ads.showing().has_value());
  EXPECT_FALSE(world.manager->IsRewardedInterstitialAdReady());
  EXPECT_FALSE(rewarded);
  ASSERT_TRUE(AdmobAdsManager::NotifyReward);
}
