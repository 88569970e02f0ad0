/*
 * Loads and shows rewarded videos in three tiers, and does the bookkeeping and display for
 * rewarded interstitials. For videos, the RewardVideo flags pick the tier, LoadRewardedVideo
 * requests it, OnRewardedLoaded stores the ad and binds its handlers, and ShowRewardedVideo
 * displays it. A failed show moves the flags one tier down and fires the event that requests that
 * tier, while closing a video returns them to high. Both kinds of show call store the caller's
 * delegate in the one NotifyReward member, so a later call of either kind replaces it.
 */
#include "ads/admob_ads_manager.h"
#include "ads/admob_ga_helper.h"
#include "ads/logging.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/sdk/rewarded_ad.h"
#include "platform/sdk/rewarded_interstitial_ad.h"

namespace {

// Indexes into the tables of OnRewardedLoaded and ShowRewardedInterstitialAd, whose rows must stay
// in the order high, medium, low.
constexpr int kHigh = 0, kMedium = 1, kLow = 2;

// Puts a set of tier flags back to the top tier. It writes through references, so callers pass the
// members themselves, in the order high, medium, low.
void OnlyHigh(bool& high, bool& medium, bool& low) {
  high = true;
  medium = low = false;
}

}  // namespace

// Requests a video for the current tier. Unlike LoadInterstitial, it does not consult the ads
// preference, and before initialisation it simply returns without starting LazyInit.
void AdmobAdsManager::LoadRewardedVideo() {
  if (!isAdmobInitialized || IsRewardedAdReady() || rAdStatus == AdLoadingStatus::Loading ||
      !Online())
    return;
  // Read by ShowRewardedVideo, which makes no request of its own while this is true.
  isRewardedLoadedCallBackPending = true;
  const Fallback::Entry self{this, &AdmobAdsManager::LoadRewardedVideo};
  int tier = kLow;
  std::string unit = ADMOB_ID.ADMOB_REWARDED_AD_ID_Low_ECPM;
  if (RewardVideo_High_ECPM) {
    RewardVideoMediumECPM.Add(self);
    RewardVideoLowECPM.Remove(self);
    Logging::Log("QV >> Admob:rad:LoadRequest_H_Ecpm");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadRewardedAd_H_Ecpm);
    tier = kHigh;
    unit = ADMOB_ID.ADMOB_REWARDED_AD_ID_High_ECPM;
  } else if (RewardVideo_Medium_Ecpm) {
    // After a high video fails to show, this request is the one its entry asked for. The entry
    // therefore leaves the medium event, and a new one in the low event covers a failure of the
    // medium video.
    RewardVideoMediumECPM.Remove(self);
    RewardVideoLowECPM.Add(self);
    Logging::Log("QV >> Admob:rad:LoadRequest_M_Ecpm");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadRewardedAd_M_Ecpm);
    tier = kMedium;
    unit = ADMOB_ID.ADMOB_REWARDED_AD_ID_Medium_ECPM;
  } else {
    Logging::Log("QV >> Admob:rad:LoadRequest_L_Ecpm");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadRewardedAd_L_Ecpm);
  }
  // Must be set before Load, since this status is what turns away a second call while the answer
  // is outstanding.
  rAdStatus = AdLoadingStatus::Loading;
  engine::MobileAds* ads = Ads();
  if (!ads) return;
  // Carries the tier by value, so the answer is matched to the unit requested even if the flags
  // have changed by then.
  engine::RewardedAd::Load(*ads, unit, engine::AdRequest::Builder().Build(),
                           [this, tier](std::shared_ptr<engine::RewardedAd> ad,
                                        std::optional<engine::LoadAdError> error) {
                             OnRewardedLoaded(tier, std::move(ad), std::move(error));
                           });
}

// Files the answer under the tier it was requested for, not the tier the flags now show. The slot
// must be filled before the matching Bind method runs, because that method dereferences it.
void AdmobAdsManager::OnRewardedLoaded(int tier, std::shared_ptr<engine::RewardedAd> ad,
                                       std::optional<engine::LoadAdError> error) {
  static constexpr AdmobGAEvents kNoInventory[] = {AdmobGAEvents::RewardedAdNoInventory_H_ECPM,
                                                   AdmobGAEvents::RewardedAdNoInventory_M_ECPM,
                                                   AdmobGAEvents::RewardedAdNoInventory_L_ECPM};
  static constexpr AdmobGAEvents kLoaded[] = {AdmobGAEvents::RewardedAdLoaded_H_Ecpm,
                                              AdmobGAEvents::RewardedAdLoaded_M_Ecpm,
                                              AdmobGAEvents::RewardedAdLoaded_L_Ecpm};
  if (error || !ad) {
    // The tier stays: the next request asks the same unit again, and adds its own entry. The
    // failed request's goes, as it has no video that could fail to show.
    rAdStatus = AdLoadingStatus::NoInventory;
    Logging::Log("QV >> Admob:rad:NoInventory:: " + (error ? error->GetMessage() : ""));
    // Failed shows send the same events, so these counts cover both kinds of failure.
    AdmobGA_Helper::GA_Log(kNoInventory[tier]);
    if (tier == kHigh) RewardVideoMediumECPM.Remove({this, &AdmobAdsManager::LoadRewardedVideo});
    if (tier == kMedium) RewardVideoLowECPM.Remove({this, &AdmobAdsManager::LoadRewardedVideo});
    return;
  }
  rAdStatus = AdLoadingStatus::Loaded;
  Logging::Log("QV >> Admob:rad:Loaded ");
  AdmobGA_Helper::GA_Log(kLoaded[tier]);
  if (tier == kHigh) {
    rewardBasedVideoHighEcpm = std::move(ad);
    BindRewardedEvents();
  } else if (tier == kMedium) {
    rewardBasedVideoMediumEcpm = std::move(ad);
    BindRewardedEvents2();
  } else {
    rewardBasedVideoLowEcpm = std::move(ad);
    BindRewardedEvents3();
  }
}

// Binds open, failure and close. The reward is not bound here: its callback is handed to Show for
// each display. All of them pass through HandOff.
void AdmobAdsManager::BindRewardedEvents() {
  auto& ad = *rewardBasedVideoHighEcpm;
  ad.OnAdFullScreenContentOpened += [this] { HandOff([this] { HandleRewardBasedVideoOpened(); }); };
  ad.OnAdFullScreenContentFailed +=
      [this](engine::AdError e) { HandOff([this, e] { HandleRewardedAdFailedToShow(e); }); };
  ad.OnAdFullScreenContentClosed += [this] { HandOff([this] { HandleRewardBasedVideoClosed(); }); };
}

void AdmobAdsManager::BindRewardedEvents2() {
  Logging::Log("QV >>BindRewarded2");
  auto& ad = *rewardBasedVideoMediumEcpm;
  ad.OnAdFullScreenContentOpened +=
      [this] { HandOff([this] { HandleRewardBasedVideoOpened2(); }); };
  ad.OnAdFullScreenContentFailed +=
      [this](engine::AdError e) { HandOff([this, e] { HandleRewardedAdFailedToShow2(e); }); };
  ad.OnAdFullScreenContentClosed +=
      [this] { HandOff([this] { HandleRewardBasedVideoClosed2(); }); };
}

void AdmobAdsManager::BindRewardedEvents3() {
  auto& ad = *rewardBasedVideoLowEcpm;
  ad.OnAdFullScreenContentOpened +=
      [this] { HandOff([this] { HandleRewardBasedVideoOpened3(); }); };
  ad.OnAdFullScreenContentFailed +=
      [this](engine::AdError e) { HandOff([this, e] { HandleRewardedAdFailedToShow3(e); }); };
  ad.OnAdFullScreenContentClosed +=
      [this] { HandOff([this] { HandleRewardBasedVideoClosed3(); }); };
}

// Looks only at the slot of the current tier, with low as the case when neither high nor medium is
// set. A null slot counts as not ready.
bool AdmobAdsManager::IsRewardedAdReady() const {
  const std::shared_ptr<engine::RewardedAd>& ad = RewardVideo_High_ECPM ? rewardBasedVideoHighEcpm
                                                  : RewardVideo_Medium_Ecpm
                                                      ? rewardBasedVideoMediumEcpm
                                                      : rewardBasedVideoLowEcpm;
  return ad && ad->CanShowAd();
}

// Displays the current tier's video and keeps the delegate to run when the reward is earned.
// Before initialisation it starts LazyInit and returns, and the delegate passed in is not stored.
void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate reward) {
  if (!isAdmobInitialized) {
    LazyInit(false);
    return;
  }
  if (RewardVideo_High_ECPM) {
    Logging::Log("QV >> Admob:rad:ShowCall");
    NotifyReward = std::move(reward);
    AdmobGA_Helper::GA_Log(AdmobGAEvents::ShowRewardedAd_H_Ecpm);
    // An empty slot ends the call here, without a request; the load below is reached only when a
    // video is present but can no longer be shown.
    if (!rewardBasedVideoHighEcpm) return;
    if (rewardBasedVideoHighEcpm->CanShowAd()) {
      Logging::Log("QV >> Admob:rad:WillDisplay");
      ForeGroundedAD = true;
      AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdWillDisplay_H_Ecpm);
      rewardBasedVideoHighEcpm->Show(
          [this](engine::Reward r) { HandOff([this, r] { HandleRewardBasedVideoRewarded(r); }); });
      return;
    }
    Logging::Log("QV >> Admob:rad:NotLoaded");
    // Any request made here serves a later show call; this one displays nothing.
    if (!isRewardedLoadedCallBackPending) LoadRewardedVideo();
    return;
  }
  // Medium and low differ only in texts, events and slot, so one flag selects between them. Unlike
  // the high tier, they make no request when the video is not ready.
  const bool medium = RewardVideo_Medium_Ecpm;
  Logging::Log(medium ? "QV >> Admob:rad:ShowCall_M_Ecpm" : "QV >> Admob:rad:ShowCall_L_Ecpm");
  NotifyReward = std::move(reward);
  AdmobGA_Helper::GA_Log(medium ? AdmobGAEvents::ShowRewardedAd_M_Ecpm
                                : AdmobGAEvents::ShowRewardedAd_L_Ecpm);
  const std::shared_ptr<engine::RewardedAd>& ad =
      medium ? rewardBasedVideoMediumEcpm : rewardBasedVideoLowEcpm;
  if (!ad || !ad->CanShowAd()) return;
  Logging::Log(medium ? "QV >> Admob:rad:WillDisplay_M_Ecpm"
                      : "QV >> Admob:rad:WillDisplay_L_Ecpm");
  ForeGroundedAD = true;
  AdmobGA_Helper::GA_Log(medium ? AdmobGAEvents::RewardedAdWillDisplay_M_Ecpm
                                : AdmobGAEvents::RewardedAdWillDisplay_L_Ecpm);
  // The tier is captured at the time of the show, because the flags may change before the reward
  // arrives and the matching reward handler must still run.
  ad->Show([this, medium](engine::Reward r) {
    HandOff([this, medium, r] {
      if (medium) {
        HandleRewardBasedVideoRewarded2(r);
      } else {
        HandleRewardBasedVideoRewarded3(r);
      }
    });
  });
}

// Once the video is open its fallback is not needed, so the entry goes. The flag test comes first,
// so an event from a tier that is no longer current changes nothing, not even the status.
void AdmobAdsManager::HandleRewardBasedVideoOpened() {
  if (!RewardVideo_High_ECPM) return;
  RewardVideoMediumECPM.Remove({this, &AdmobAdsManager::LoadRewardedVideo});
  rAdStatus = AdLoadingStatus::NotLoaded;
  Logging::Log("QV >> Admob:rad:Displayed_H_Ecpm");
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdDisplayed_H_Ecpm);
}

void AdmobAdsManager::HandleRewardBasedVideoOpened2() {
  if (!RewardVideo_Medium_Ecpm) return;
  RewardVideoLowECPM.Remove({this, &AdmobAdsManager::LoadRewardedVideo});
  rAdStatus = AdLoadingStatus::NotLoaded;
  Logging::Log("QV >> Admob:rad:Displayed_M_Ecpm");
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdDisplayed_M_Ecpm);
}

// Low requests add no fallback entry, so there is none of its own to remove.
void AdmobAdsManager::HandleRewardBasedVideoOpened3() {
  if (!RewardVideo_Low_Ecpm) return;
  rAdStatus = AdLoadingStatus::NotLoaded;
  Logging::Log("QV >> Admob:rad:Displayed_L_ecpm");
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdDisplayed_L_Ecpm);
}

// Steps from high to medium. The flags change before Invoke because LoadRewardedVideo reads them:
// with high off and medium on, it asks for the medium unit, provided its guards let it pass.
// Without an entry the tier moves but nothing is requested.
void AdmobAdsManager::HandleRewardedAdFailedToShow(const engine::AdError& error) {
  if (!RewardVideo_High_ECPM) return;
  rAdStatus = AdLoadingStatus::NoInventory;
  Logging::Log("QV >> Admob:rad:FailedToShow" + error.ToString());
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdNoInventory_H_ECPM);
  RewardVideo_High_ECPM = false;
  RewardVideo_Medium_Ecpm = true;
  if (RewardVideoMediumECPM.size() > 0) RewardVideoMediumECPM.Invoke();
}

void AdmobAdsManager::HandleRewardedAdFailedToShow2(const engine::AdError& error) {
  if (!RewardVideo_Medium_Ecpm) return;
  rAdStatus = AdLoadingStatus::NoInventory;
  Logging::Log("QV >> Admob:rad:NoInventory_M_Ecpm :: " + error.ToString());
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdNoInventory_M_ECPM);
  // Medium goes off and low goes on before the event fires, so the request it triggers falls
  // through to the low unit.
  RewardVideo_Medium_Ecpm = false;
  RewardVideo_Low_Ecpm = true;
  if (RewardVideoLowECPM.size() > 0) RewardVideoLowECPM.Invoke();
}

// The end of the chain: the flags return to high and no request is made, so a new one waits for
// the next call.
void AdmobAdsManager::HandleRewardedAdFailedToShow3(const engine::AdError& error) {
  if (!RewardVideo_Low_Ecpm) return;
  rAdStatus = AdLoadingStatus::NoInventory;
  Logging::Log("QV >> Admob:rad:NoInventory_L_Ecpm :: " + error.ToString());
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdNoInventory_L_ECPM);
  OnlyHigh(RewardVideo_High_ECPM, RewardVideo_Medium_Ecpm, RewardVideo_Low_Ecpm);
  // With the flag down and high current again, ShowRewardedVideo may request a video when the one
  // in its slot cannot be shown.
  isRewardedLoadedCallBackPending = false;
}

// The slot keeps its ad after closing, so until a new load replaces it readiness depends on
// CanShowAd.
void AdmobAdsManager::HandleRewardBasedVideoClosed() {
  if (!RewardVideo_High_ECPM) return;
  RewardVideoMediumECPM.Remove({this, &AdmobAdsManager::LoadRewardedVideo});
  rAdStatus = AdLoadingStatus::NotLoaded;
  Logging::Log("QV >> Admob:rad:Closed_H_Ecpm");
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdClosed_H_ECPM);
  OnlyHigh(RewardVideo_High_ECPM, RewardVideo_Medium_Ecpm, RewardVideo_Low_Ecpm);
}

// Relies on the medium flag still being set, which HandleRewardBasedVideoRewarded2 preserves; the
// reset to high happens here.
void AdmobAdsManager::HandleRewardBasedVideoClosed2() {
  if (!RewardVideo_Medium_Ecpm) return;
  RewardVideoLowECPM.Remove({this, &AdmobAdsManager::LoadRewardedVideo});
  rAdStatus = AdLoadingStatus::NotLoaded;
  Logging::Log("QV >> Admob:rad:Closed");
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdClosed_M_ECPM);
  OnlyHigh(RewardVideo_High_ECPM, RewardVideo_Medium_Ecpm, RewardVideo_Low_Ecpm);
}

void AdmobAdsManager::HandleRewardBasedVideoClosed3() {
  if (!RewardVideo_Low_Ecpm) return;
  rAdStatus = AdLoadingStatus::NotLoaded;
  Logging::Log("QV >> Admob:rad:Closed_L_Ecpm");
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdClosed_L_ECPM);
  OnlyHigh(RewardVideo_High_ECPM, RewardVideo_Medium_Ecpm, RewardVideo_Low_Ecpm);
}

// Has no flag test, unlike the open, failure and close handlers, so an earned reward is delivered
// whatever tier is current. An empty delegate is skipped.
void AdmobAdsManager::HandleRewardBasedVideoRewarded(const engine::Reward&) {
  RewardVideoMediumECPM.Remove({this, &AdmobAdsManager::LoadRewardedVideo});
  Logging::Log("QV >> give reward to user after watching rAd_H_Ecpm");
  if (NotifyReward) NotifyReward();
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdReward_H_ECPM);
  OnlyHigh(RewardVideo_High_ECPM, RewardVideo_Medium_Ecpm, RewardVideo_Low_Ecpm);
}

void AdmobAdsManager::HandleRewardBasedVideoRewarded2(const engine::Reward&) {
  RewardVideoLowECPM.Remove({this, &AdmobAdsManager::LoadRewardedVideo});
  Logging::Log("QV >> give reward to user after watching rAd_M_Ecpm");
  if (NotifyReward) NotifyReward();
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdReward_M_ECPM);
  // Medium stays current after the reward, so that a close event arriving later passes the flag
  // test in HandleRewardBasedVideoClosed2. Resetting to high here would make that handler return
  // early.
  RewardVideo_Medium_Ecpm = true;
  RewardVideo_High_ECPM = RewardVideo_Low_Ecpm = false;
}

// Leaves the flags alone, since HandleRewardBasedVideoClosed3 needs the low flag to do the reset.
void AdmobAdsManager::HandleRewardBasedVideoRewarded3(const engine::Reward&) {
  Logging::Log("QV >> give reward to user after watching rAd_L_Ecpm");
  if (NotifyReward) NotifyReward();
  AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdReward_L_ECPM);
}

// Takes no argument because it supplies the delegate itself, making EventGiveReward the action run
// when the reward is earned.
void AdmobAdsManager::ShowRewardedVideoBtnEvent() {
  ShowRewardedVideo([this] { EventGiveReward(); });
}

void AdmobAdsManager::EventGiveReward() {
  Logging::Log("Reward Successfully Given!");
}

// True if one of the three tiers has both an ad and its loaded flag, whichever tier is current.
// This differs from IsRewardedAdReady, which checks a single slot and asks the ad itself.
bool AdmobAdsManager::IsRewardedInterstitialAdReady() const {
  return (rewardedInterstitialAdHighECPM && rewardedInterstitialHighECPMLoaded) ||
         (rewardedInterstitialAdMediumECPM && rewardedInterstitialMediumECPMLoaded) ||
         (rewardedInterstitialAdLowECPM && rewardedInterstitialLowECPMLoaded);
}

void AdmobAdsManager::LoadRewardedInterstitial() {
  if (!isAdmobInitialized || IsRewardedInterstitialAdReady() ||
      riAdStatus == AdLoadingStatus::Loading || !Online())
    return;
  // Marks the request only: no rewarded interstitial is asked of the SDK, so the status stays
  // Loading for the run. The three flags are tested one after another on purpose.
  const Fallback::Entry self{this, &AdmobAdsManager::LoadRewardedInterstitial};
  // With both high and medium set, both blocks run: the entry is added to the medium event, then
  // moved to the low one, and both requests are logged. An else would change that outcome.
  if (RewardInterstitial_High_ECPM) {
    RewardInterstitialMediumECPM.Add(self);
    RewardInterstitialLowECPM.Remove(self);
    Logging::Log("QV >> Admob:riad:LoadRequest_H_Ecpm");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadRewardedInterstitialAd_H_ECPM);
    riAdStatus = AdLoadingStatus::Loading;
  }
  if (RewardInterstitial_Medium_Ecpm) {
    RewardInterstitialMediumECPM.Remove(self);
    RewardInterstitialLowECPM.Add(self);
    Logging::Log("QV >> Admob:riad:LoadRequest_M_Ecpm");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadRewardedInterstitialAd_M_ECPM);
    riAdStatus = AdLoadingStatus::Loading;
  }
  if (RewardInterstitial_Low_Ecpm) {
    Logging::Log("QV >> Admob:riad:LoadRequest_L_Ecpm");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadRewardedInterstitialAd_L_ECPM);
    riAdStatus = AdLoadingStatus::Loading;
  }
}

void AdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate reward) {
  struct Tier {
    const char* showCall;
    AdmobGAEvents show;
    const char* willDisplay;
  };
  static constexpr Tier kTiers[] = {
      {"QV >> Admob:riad:ShowCall_H_ECPM", AdmobGAEvents::ShowRewardedInterstitialAd_H_ECPM,
       "QV >> Admob:riad:WillDisplay_H_ECPM"},
      {"QV >> Admob:riad:ShowCall_M_ECPM", AdmobGAEvents::ShowRewardedInterstitialAd_M_ECPM,
       "QV >> Admob:riad:WillDisplay_M_ECPM"},
      {"QV >> Admob:riad:ShowCall_L_ECPM", AdmobGAEvents::ShowRewardedInterstitialAd_L_ECPM,
       "QV >> Admob:riad:WillDisplay_L_ECPM"}};
  // Chooses a single tier, high before medium, with low as the remainder. The slot, the loaded
  // flag and the table row all follow from this number, so they cannot disagree about the tier.
  const int tier = RewardInterstitial_High_ECPM     ? kHigh
                   : RewardInterstitial_Medium_Ecpm ? kMedium
                                                    : kLow;
  const std::shared_ptr<engine::RewardedInterstitialAd>& ad =
      tier == kHigh     ? rewardedInterstitialAdHighECPM
      : tier == kMedium ? rewardedInterstitialAdMediumECPM
                        : rewardedInterstitialAdLowECPM;
  const bool loaded = tier == kHigh     ? rewardedInterstitialHighECPMLoaded
                      : tier == kMedium ? rewardedInterstitialMediumECPMLoaded
                                        : rewardedInterstitialLowECPMLoaded;
  Logging::Log(kTiers[tier].showCall);
  // Stored before the readiness test, so a call that displays nothing still replaces the delegate
  // of an earlier one.
  NotifyReward = std::move(reward);
  AdmobGA_Helper::GA_Log(kTiers[tier].show);
  // Both the pointer and the loaded flag are needed; the null test also guards the call to Show
  // below.
  if (!ad || !loaded) return;
  Logging::Log(kTiers[tier].willDisplay);
  ad->Show([this](engine::Reward r) { userEarnedRewardCallback(r); });
}
