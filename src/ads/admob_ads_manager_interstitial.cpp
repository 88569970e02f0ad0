/*
 * Loads and shows full-screen interstitials in three tiers, high, medium and low, each with its
 * own ad unit, slot and event handlers. The Interstitial_High, Interstitial_Medium and
 * Interstitial_Low flags hold the current tier, which requests and show calls both follow.
 * LoadInterstitial asks the SDK for an ad, OnInterstitialLoaded stores it and binds the handlers,
 * and ShowInterstitial displays it. A failed show moves the flags one tier down and fires
 * mediumECPM or lowEcpm to request that tier; closing an ad, or a failed show at the low tier,
 * moves them back to high.
 */
#include "ads/admob_ads_manager.h"
#include "ads/admob_ga_helper.h"
#include "ads/logging.h"
#include "ads/preference_manager.h"
#include "platform/sdk/interstitial_ad.h"
#include "platform/sdk/mobile_ads.h"

namespace {

// Tier numbers double as indexes into the tables in OnInterstitialLoaded and ShowInterstitial, so
// those must list high, medium and low in this order: tier 1 picks the medium row.
constexpr int kHigh = 0, kMedium = 1, kLow = 2;

}  // namespace

// Requests at most one ad per call, for the tier the flags select. Before initialisation it starts
// LazyInit and makes no request itself.
void AdmobAdsManager::LoadInterstitial() {
  if (!isAdmobInitialized) {
    LazyInit(true);
    return;
  }
  // A ready ad blocks a request only if it sits in the current tier's slot. Loading is the one
  // status that blocks; after NoInventory or NotLoaded the call may go on.
  if (IsInterstitialAdReady() || iAdStatus == AdLoadingStatus::Loading ||
      !PreferenceManager::GetAdsStatus() || adsStatus == AdType::NOAds || !Online())
    return;
  // An entry stands for a request whose ad may yet fail to show, asking the next tier then. A
  // request at a lower tier is that next request made, so it takes out the entry that asked
  // for it, and a high request one left from the low tier's: each event holds at most the
  // entry of the request under way.
  const Fallback::Entry self{this, &AdmobAdsManager::LoadInterstitial};
  // Low is what remains when neither the high nor the medium flag is set; Interstitial_Low is not
  // read here. High wins if both others are set.
  int tier = kLow;
  std::string unit = ADMOB_ID.ADMOB_INTERTITIAL_AD_ID_LOW_ECPM;
  if (Interstitial_High) {
    Logging::Log("QV >> Admob:iad:LoadRequest_H_Ecpm");
    mediumECPM.Add(self);
    lowEcpm.Remove(self);
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadInterstitialHighAd);
    tier = kHigh;
    unit = ADMOB_ID.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM;
  } else if (Interstitial_Medium) {
    Logging::Log("QV >> Admob:iad:LoadRequest_M_Ecpm");
    mediumECPM.Remove(self);
    lowEcpm.Add(self);
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadInterstitialMediumAd);
    tier = kMedium;
    unit = ADMOB_ID.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM;
  } else {
    // A low request adds no entry, having no tier below it. Through a run of failed shows,
    // mediumECPM and lowEcpm hold 1 and 0 entries at high, 0 and 1 at medium, still 0 and 1 at
    // low, then 1 and 0 at the next high request.
    Logging::Log("QV >> Admob:iad:LoadRequest_L_Ecpm");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadInterstitialLowAd);
  }
  // Set before Load, so that a second call made while the answer is outstanding stops at the guard
  // above.
  iAdStatus = AdLoadingStatus::Loading;
  engine::MobileAds* ads = Ads();
  if (!ads) return;
  // The tier is captured by value because a show or close handler may change the flags before the
  // answer comes, and the ad must still land in the slot of the unit that was asked for.
  engine::InterstitialAd::Load(*ads, unit, engine::AdRequest::Builder().Build(),
                               [this, tier](std::shared_ptr<engine::InterstitialAd> ad,
                                            std::optional<engine::LoadAdError> error) {
                                 OnInterstitialLoaded(tier, std::move(ad), std::move(error));
                               });
}

// Takes the answer to one request. On success the slot is filled before binding, since the Bind
// methods dereference it. Handlers belong to the ad object, so each new ad needs its own set,
// added once.
void AdmobAdsManager::OnInterstitialLoaded(int tier, std::shared_ptr<engine::InterstitialAd> ad,
                                           std::optional<engine::LoadAdError> error) {
  static constexpr AdmobGAEvents kNoInventory[] = {AdmobGAEvents::InterstitialAdNoInventoryHigh,
                                                   AdmobGAEvents::InterstitialAdNoInventoryMedium,
                                                   AdmobGAEvents::InterstitialAdNoInventorylow};
  static constexpr AdmobGAEvents kLoaded[] = {AdmobGAEvents::InterstitialAdLoadedHigh,
                                              AdmobGAEvents::InterstitialAdLoadedMedium,
                                              AdmobGAEvents::InterstitialAdLoadedLow};
  if (error || !ad) {
    // The tier stays: the next request asks the same unit again, and adds its own entry. The
    // failed request's goes, as it has no ad that could fail to show.
    iAdStatus = AdLoadingStatus::NoInventory;
    Logging::Log(error ? "QV >> Admob:iad:NoInventory  :: " + error->GetMessage()
                       : "QV >> Admob:iad:NoInventory ");
    // The handlers for a failed show send these same events, so their counts mix failed loads with
    // failed shows.
    AdmobGA_Helper::GA_Log(kNoInventory[tier]);
    // An entry lies in the event of the tier below its request: tier 0 clears mediumECPM, tier 1
    // clears lowEcpm, and tier 2 has none to clear.
    if (tier == kHigh) mediumECPM.Remove({this, &AdmobAdsManager::LoadInterstitial});
    if (tier == kMedium) lowEcpm.Remove({this, &AdmobAdsManager::LoadInterstitial});
    return;
  }
  iAdStatus = AdLoadingStatus::Loaded;
  Logging::Log("QV >> Admob:iad:Loaded ");
  AdmobGA_Helper::GA_Log(kLoaded[tier]);
  if (tier == kHigh) {
    interstitial = std::move(ad);
    BindIntertitialEvents();
  } else if (tier == kMedium) {
    interstitial2 = std::move(ad);
    BindIntertitial2Events();
  } else {
    interstitial3 = std::move(ad);
    BindIntertitial3Events();
  }
}

// The handlers run through HandOff, not directly in the SDK's callback. The error is captured by
// copy, as the callback's parameter is gone once it returns.
void AdmobAdsManager::BindIntertitialEvents() {
  interstitial->OnAdFullScreenContentFailed +=
      [this](engine::AdError e) { HandOff([this, e] { HandleOnAdFailedToLoad(e); }); };
  interstitial->OnAdFullScreenContentOpened += [this] { HandOff([this] { HandleOnAdOpened(); }); };
  interstitial->OnAdFullScreenContentClosed += [this] { HandOff([this] { HandleOnAdClosed(); }); };
}

void AdmobAdsManager::BindIntertitial2Events() {
  interstitial2->OnAdFullScreenContentFailed +=
      [this](engine::AdError e) { HandOff([this, e] { HandleOnAdFailedToLoad2(e); }); };
  interstitial2->OnAdFullScreenContentOpened +=
      [this] { HandOff([this] { HandleOnAdOpened2(); }); };
  interstitial2->OnAdFullScreenContentClosed +=
      [this] { HandOff([this] { HandleOnAdClosed2(); }); };
}

void AdmobAdsManager::BindIntertitial3Events() {
  interstitial3->OnAdFullScreenContentFailed +=
      [this](engine::AdError e) { HandOff([this, e] { HandleOnAdFailedToLoad3(e); }); };
  interstitial3->OnAdFullScreenContentOpened +=
      [this] { HandOff([this] { HandleOnAdOpened3(); }); };
  interstitial3->OnAdFullScreenContentClosed +=
      [this] { HandOff([this] { HandleOnAdClosed3(); }); };
}

// Judges the current tier's slot alone. With high off and medium on, interstitial2 decides, even
// if another slot holds an ad that could be shown.
bool AdmobAdsManager::IsInterstitialAdReady() const {
  const std::shared_ptr<engine::InterstitialAd>& ad = Interstitial_High     ? interstitial
                                                      : Interstitial_Medium ? interstitial2
                                                                            : interstitial3;
  return ad && ad->CanShowAd();
}

// Shows the current tier's ad if it is ready. It never requests one, so LoadInterstitial must have
// succeeded earlier.
void AdmobAdsManager::ShowInterstitial() {
  if (!PreferenceManager::GetAdsStatus() || !isAdmobInitialized) {
    if (!isAdmobInitialized) LazyInit(false);
    return;
  }
  struct Tier {
    const char* showCall;
    AdmobGAEvents show;
    const char* willDisplay;
    AdmobGAEvents aboutToShow;
  };
  static constexpr Tier kTiers[] = {
      {"QV >> Admob:iad:ShowCall_H_Ecpm", AdmobGAEvents::ShowInterstitialAdHigh,
       "QV >> Admob:iad:WillDisplay", AdmobGAEvents::InterstitialAdWillDisplayHigh},
      {"QV >> Admob:iad:ShowCall_M_Ecmp", AdmobGAEvents::ShowInterstitialAdMedium,
       "QV >> Admob:iad:WillDisplay_M_Ecpm", AdmobGAEvents::InterstitialAdWillDisplayMedium},
      {"QV >> Admob:iad:ShowCall_L_Ecmp", AdmobGAEvents::ShowInterstitialAdLow,
       "QV >> Admob:iad:WillDisplay", AdmobGAEvents::InterstitialAdWillDisplayLow}};
  const int tier = Interstitial_High ? kHigh : Interstitial_Medium ? kMedium : kLow;
  const std::shared_ptr<engine::InterstitialAd>& ad = tier == kHigh     ? interstitial
                                                      : tier == kMedium ? interstitial2
                                                                        : interstitial3;
  // Being offline changes only what is logged; an ad loaded earlier can still be shown. The show
  // call is counted before the readiness test, so the count includes calls that display nothing.
  if (Online()) {
    Logging::Log(kTiers[tier].showCall);
    AdmobGA_Helper::GA_Log(kTiers[tier].show);
  } else {
    Logging::Log("QV >> Admob:iad:ShowCall:Offline");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstialOffline);
  }
  if (!ad || !ad->CanShowAd()) return;
  Logging::Log(kTiers[tier].willDisplay);
  AdmobGA_Helper::GA_Log(kTiers[tier].aboutToShow);
  ForeGroundedAD = true;
  ad->Show();
}

// Despite its name, this handles a failure to show, as it is bound to OnAdFullScreenContentFailed.
// The flag test ignores a high ad's event once the tier has moved on.
void AdmobAdsManager::HandleOnAdFailedToLoad(const engine::AdError& error) {
  if (!Interstitial_High) return;
  iAdStatus = AdLoadingStatus::NoInventory;
  Logging::Log("QV >> Admob:iad:NoInventory_H_Ecpm :: " + error.ToString());
  AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstitialAdNoInventoryHigh);
  // The flags must change before Invoke, because LoadInterstitial reads them to choose the unit.
  // Without an entry the tier still moves, but no request follows.
  Interstitial_High = false;
  Interstitial_Medium = true;
  if (mediumECPM.size() > 0) mediumECPM.Invoke();
}

void AdmobAdsManager::HandleOnAdFailedToLoad2(const engine::AdError& error) {
  if (!Interstitial_Medium) return;
  iAdStatus = AdLoadingStatus::NoInventory;
  Logging::Log("QV >> Admob:iad:NoInventory_M_Ecpm :: " + error.ToString());
  AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstitialAdNoInventoryMedium);
  Interstitial_High = Interstitial_Medium = false;
  Interstitial_Low = true;
  if (lowEcpm.size() > 0) lowEcpm.Invoke();
}

// No tier lies below low, so this returns the flags to high and requests nothing; the next
// LoadInterstitial call starts again from the top.
void AdmobAdsManager::HandleOnAdFailedToLoad3(const engine::AdError& error) {
  if (!Interstitial_Low) return;
  iAdStatus = AdLoadingStatus::NoInventory;
  Logging::Log("QV >> Admob:iad:NoInventory_L_Ecpm :: " + error.ToString());
  AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstitialAdNoInventorylow);
  Interstitial_High = true;
  Interstitial_Medium = Interstitial_Low = false;
}

// An ad that has opened no longer needs its fallback, so the entry goes. The status is reset even
// when the flag test then ends the method.
void AdmobAdsManager::HandleOnAdOpened() {
  iAdStatus = AdLoadingStatus::NotLoaded;
  if (!Interstitial_High) return;
  AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstitialAdDisplayedHigh);
  Logging::Log("QV >> Admob:iad:Displayed_H_Ecpm");
  mediumECPM.Remove({this, &AdmobAdsManager::LoadInterstitial});
}

void AdmobAdsManager::HandleOnAdOpened2() {
  iAdStatus = AdLoadingStatus::NotLoaded;
  if (!Interstitial_Medium) return;
  AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstitialAdDisplayedMedium);
  Logging::Log("QV >> Admob:iad:Displayed_M_Ecpm");
  lowEcpm.Remove({this, &AdmobAdsManager::LoadInterstitial});
}

void AdmobAdsManager::HandleOnAdOpened3() {
  iAdStatus = AdLoadingStatus::NotLoaded;
  AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstitialAdDisplayedLow);
  Logging::Log("QV >> Admob:iad:Displayed_L_Ecpm");
}

void AdmobAdsManager::HandleOnAdClosed() {
  AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstitialAdClosed_High_ECPM);
  iAdStatus = AdLoadingStatus::NotLoaded;
  if (!Interstitial_High) return;
  // The slot keeps its pointer after Destroy, so readiness then rests on CanShowAd and not on a
  // null test.
  interstitial->Destroy();
  mediumECPM.Remove({this, &AdmobAdsManager::LoadInterstitial});
  Logging::Log("QV >> Admob:iad:Closed_H_Ecpm");
  Interstitial_High = true;
  Interstitial_Medium = Interstitial_Low = false;
}

// Closing a lower tier's ad ends the fallback: if high fails to show and medium is shown and
// closed, the next request asks for high again.
void AdmobAdsManager::HandleOnAdClosed2() {
  AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstitialAdClosed_Medium_ECPM);
  iAdStatus = AdLoadingStatus::NotLoaded;
  if (!Interstitial_Medium) return;
  lowEcpm.Remove({this, &AdmobAdsManager::LoadInterstitial});
  interstitial2->Destroy();
  Logging::Log("QV >> Admob:iad:Closed_M_Ecpm");
  Interstitial_High = true;
  Interstitial_Medium = Interstitial_Low = false;
}

void AdmobAdsManager::HandleOnAdClosed3() {
  AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstitialAdClosed_Low_ECPM);
  iAdStatus = AdLoadingStatus::NotLoaded;
  // The handler relies on Interstitial_Low, which HandleOnAdFailedToLoad2 sets when it moves the
  // tier down.
  if (!Interstitial_Low) return;
  interstitial3->Destroy();
  Interstitial_High = true;
  Interstitial_Medium = Interstitial_Low = false;
  Logging::Log("QV >> Admob:iad:Closed_L_Ecpm");
}
