#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/admob_ads_manager.h"
#include "ads/initialised_ads_world.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/sdk/interstitial_ad.h"

// A load error answers NoInventory and keeps the tier; its request's fallback entry goes, as
// no ad of it can fail to show: the next request asks the high unit again with an entry of its
// own.
TEST(InterstitialWaterfall, ALoadErrorKeepsTheTierTakesOutItsEntryAndTheNextRequestAsksAgain) {
  engine::Log::Capture log;
  InitialisedAdsWorld world("interstitial.high=error+fill");
  const AdmobId& id = world.manager->ADMOB_ID;
  EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NoInventory);
  EXPECT_EQ(log.Count("QV >> Admob:iad:NoInventory  :: Internal error."), 1u)
      << testing::PrintToString(log.texts());
  EXPECT_TRUE(AdmobAdsManager::Interstitial_High);
  EXPECT_EQ(AdmobAdsManager::mediumECPM.size(), 0u);
  world.manager->LoadInterstitial();
  EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::Loading);
  world.manager->LoadInterstitial();  // stops at Loading
  EXPECT_EQ(world.Requests(id.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM), 2u);
  EXPECT_EQ(AdmobAdsManager::mediumECPM.size(), 1u);
  world.Run(0.6);
  EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::Loaded);
  EXPECT_TRUE(world.manager->IsInterstitialAdReady());
  EXPECT_EQ(log.Count("QV >> Admob:iad:Loaded "), 1u);
}

// A high ad that fails to show moves the waterfall to medium and asks once, and that request
// takes the entry that asked for it; the medium ad opens and closes, which returns the tier to
// high and leaves the medium ad destroyed.
TEST(InterstitialWaterfall, AShowFailureMovesDownAndRequestsOnceAndACloseReturnsToHigh) {
  engine::Log::Capture log;
  InitialisedAdsWorld world("interstitial.high=error+showfail,interstitial.medium=fill");
  const AdmobId& id = world.manager->ADMOB_ID;
  world.manager->LoadInterstitial();
  world.Run(0.6);
  ASSERT_TRUE(world.manager->IsInterstitialAdReady());
  ASSERT_EQ(AdmobAdsManager::mediumECPM.size(), 1u) << "the failed request's entry went";

  log.Clear();
  world.manager->ShowInterstitial();
  EXPECT_TRUE(AdmobAdsManager::ForeGroundedAD);
  world.Frames(3);
  EXPECT_FALSE(AdmobAdsManager::Interstitial_High);
  EXPECT_TRUE(AdmobAdsManager::Interstitial_Medium);
  EXPECT_EQ(world.Requests(id.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM), 1u);
  EXPECT_EQ(AdmobAdsManager::mediumECPM.size(), 0u);
  EXPECT_EQ(AdmobAdsManager::lowEcpm.size(), 1u);
  world.Run(0.6);
  ASSERT_TRUE(world.manager->IsInterstitialAdReady());
  const std::vector<std::string> failing = {
      "QV >> Admob:iad:ShowCall_H_Ecpm", "QV >> Admob:iad:WillDisplay",
      "QV >> Admob:iad:NoInventory_H_Ecpm :: Code 4: The ad could not be shown.",
      "QV >> Admob:iad:LoadRequest_M_Ecpm", "QV >> Admob:iad:Loaded "};
  EXPECT_EQ(log.texts(), failing);

  log.Clear();
  world.manager->ShowInterstitial();
  world.Run(4);
  EXPECT_TRUE(AdmobAdsManager::Interstitial_High);
  EXPECT_FALSE(AdmobAdsManager::Interstitial_Medium);
  EXPECT_EQ(AdmobAdsManager::lowEcpm.size(), 0u);
  EXPECT_FALSE(world.manager->interstitial2->CanShowAd());
  EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NotLoaded);
  EXPECT_FALSE(AdmobAdsManager::ForeGroundedAD) << "the return from the ad cleared it";
  for (const char* line : {"QV >> Admob:iad:ShowCall_M_Ecmp", "QV >> Admob:iad:WillDisplay_M_Ecpm",
                           "QV >> Admob:iad:Displayed_M_Ecpm", "QV >> Admob:iad:Closed_M_Ecpm"})
    EXPECT_EQ(log.Count(line), 1u) << line << testing::PrintToString(log.texts());
  EXPECT_FALSE(world.manager->IsInterstitialAdReady()) << "the high field holds nothing";
}

// What a show call of a loaded high ad does, by network and ads switch.
TEST(InterstitialWaterfall, AShowCallLogsItsTierOrOfflineAndNothingWhileAdsAreOff) {
  const struct {
    const char* name;
    bool online;
    int removeAds;
    std::vector<std::string> lines;
    bool shown;
  } cases[] = {
      {"online",
       true,
       0,
       {"QV >> Admob:iad:ShowCall_H_Ecpm", "QV >> Admob:iad:WillDisplay",
        "QV >> Admob:iad:Displayed_H_Ecpm"},
       true},
      {"offline",
       false,
       0,
       {"QV >> Admob:iad:ShowCall:Offline", "QV >> Admob:iad:WillDisplay",
        "QV >> Admob:iad:Displayed_H_Ecpm"},
       true},
      {"ads off", true, 1, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InitialisedAdsWorld world("");
    ASSERT_TRUE(world.manager->IsInterstitialAdReady());
    // Both overrides come after the constructor, which needs the network to load the ad and sets
    // RemoveAds back to 0 as its last step.
    if (!c.online) world.device.OverrideReachability(engine::Reachability::NotReachable);
    engine::Prefs::SetInt("RemoveAds", c.removeAds);
    engine::Log::Capture log;
    world.manager->ShowInterstitial();
    world.Frames(2);
    // An ad loaded earlier is still shown offline; only the first log line differs from the online
    // case.
    EXPECT_EQ(log.texts(), c.lines);
    EXPECT_EQ(world.ads.showing().has_value(), c.shown);
  }
}
