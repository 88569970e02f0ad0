/*
 * Runs the load, show and reload cycle of the app-open ad. Load() sends a request for one unit and
 * OnLoaded() takes the answer: a failure goes on to the next lower unit, a success stores the ad.
 * ShowAdIfAvailable() attaches the set of handlers picked by the three tier flags, and those
 * handlers drop the ad when it closes or fails to show, then ask for another. Attach() has to come
 * first, since a load without the SDK returns at once.
 */
#include "ads/app_open_ad_manager.h"

#include "ads/admob_ads_manager.h"
#include "ads/ads_config.h"
#include "ads/constant.h"
#include "ads/logging.h"
#include "ads/preference_manager.h"
#include "platform/sdk/app_open_ad.h"
#include "platform/sdk/mobile_ads.h"

// Owned by a shared_ptr because Load() and AttachHandlers() call weak_from_this(), which gives an
// empty pointer for an object without such an owner.
AppOpenAdManager& AppOpenAdManager::Instance() {
  if (!instance) instance = std::make_shared<AppOpenAdManager>();
  return *instance;
}

void AppOpenAdManager::ResetRunState() {
  // Callbacks still pending hold weak pointers, so they do nothing once the instance is gone. The
  // next instance has no SDK until Attach() is called on it.
  instance.reset();
  Constant::firstAppOpenShown = false;
}

void AppOpenAdManager::Attach(engine::MobileAds* ads, const AdsConfig& config) {
  ads_ = ads;
  AD_UNIT_ID = config.AD_UNIT_ID;
  AD_Unit_ID_M = config.AD_Unit_ID_M;
  AD_Unit_ID_L = config.AD_Unit_ID_L;
}

void AppOpenAdManager::LoadAd_H() {
  if (!PreferenceManager::GetAdsStatus()) return;
  Load(Unit::High);
}

// A chain already under way goes on to the lower units even once ads are off.
void AppOpenAdManager::LoadAd_M() {
  Load(Unit::Medium);
}

void AppOpenAdManager::LoadAd_L() {
  Load(Unit::Low);
}

void AppOpenAdManager::Load(Unit unit) {
  if (!ads_) return;
  const std::string& id = unit == Unit::High     ? AD_UNIT_ID
                          : unit == Unit::Medium ? AD_Unit_ID_M
                                                 : AD_Unit_ID_L;
  // The SDK may answer after this run's instance is gone.
  std::weak_ptr<AppOpenAdManager> self = weak_from_this();
  engine::AppOpenAd::Load(*ads_, id, engine::ScreenOrientation::Portrait,
                          engine::AdRequest::Builder().Build(),
                          [self, unit](std::shared_ptr<engine::AppOpenAd> loaded,
                                       std::optional<engine::LoadAdError> error) {
                            if (auto manager = self.lock())
                              manager->OnLoaded(unit, std::move(loaded), std::move(error));
                          });
}

void AppOpenAdManager::OnLoaded(Unit unit, std::shared_ptr<engine::AppOpenAd> loaded,
                                std::optional<engine::LoadAdError> error) {
  // An answer with neither error nor ad counts as a failure with an empty reason.
  if (error || !loaded) {
    const std::string reason = error ? error->ToString() : std::string();
    // Exactly one flag ends up set: a high failure sets Medium_Ecpm, a medium one Low_Ecpm, and a
    // low one High_Ecpm again. If high fails and medium then loads, the show attaches the medium
    // handlers. A successful load leaves the flags alone.
    High_Ecpm = unit == Unit::Low;
    Medium_Ecpm = unit == Unit::High;
    Low_Ecpm = unit == Unit::Medium;
    Logging::Log(unit == Unit::High     ? "QV >> AppOpen:High_Ecpm_Fail"
                 : unit == Unit::Medium ? "QV >> AppOpen:Medium_Ecpm_Fail"
                                        : "QV >> AppOpen:Low_Ecpm_Fail");
    Logging::Log("QV >> AppOpen:Failed to load the ad. (reason: " + reason + ") ");
    // After a low failure nothing more is asked; the next ShowAdIfAvailable() without an ad starts
    // again at high.
    if (unit == Unit::High) LoadAd_M();
    if (unit == Unit::Medium) LoadAd_L();
    return;
  }
  Logging::Log(unit == Unit::High     ? "QV >> AppOpen:H_ECPM_Loaded"
               : unit == Unit::Medium ? "QV >> AppOpen:Medium_Ecpm_Loaded"
                                      : "QV >> AppOpen:Low_Ecpm_Loaded");
  ad = std::move(loaded);
  if (!Constant::firstAppOpenShown) {
    // Set before the show, and even if ads are off and the show returns; later ads are only
    // stored.
    Constant::firstAppOpenShown = true;
    ShowAdIfAvailable();
  }
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!PreferenceManager::GetAdsStatus()) return;
  // This call shows nothing then; it only starts the chain, and OnLoaded() keeps the ad for a
  // later call unless it is the run's first.
  if (!ad) {
    LoadAd_H();
    return;
  }
  const Unit set = High_Ecpm ? Unit::High : Medium_Ecpm ? Unit::Medium : Unit::Low;
  AttachHandlers(set);
  Logging::Log(set == Unit::High     ? "QV >> AppOpen:H_ECPM_Show"
               : set == Unit::Medium ? "QV >> AppOpen:M_ECPM_Show"
                                     : "QV >> AppOpen:L_ECPM_Show");
  AdmobAdsManager::ForeGroundedAD = true;
  ad->Show();
}

void AppOpenAdManager::AttachHandlers(Unit set) {
  // The handlers reach the instance only while it lives: the shown ad may outlast the run.
  std::weak_ptr<AppOpenAdManager> self = weak_from_this();
  auto on = [self](void (AppOpenAdManager::*handler)()) {
    return [self, handler] {
      if (auto manager = self.lock()) ((*manager).*handler)();
    };
  };
  auto onError = [self](void (AppOpenAdManager::*handler)(const engine::AdError&)) {
    return [self, handler](engine::AdError error) {
      if (auto manager = self.lock()) ((*manager).*handler)(error);
    };
  };
  auto onPaid = [self](void (AppOpenAdManager::*handler)(const engine::AdValue&)) {
    return [self, handler](engine::AdValue value) {
      if (auto manager = self.lock()) ((*manager).*handler)(value);
    };
  };
  // The sets differ in what follows a failed show: high and medium go to the medium unit, low goes
  // back to high. Closing starts at high in all three.
  switch (set) {
    case Unit::High:
      ad->OnAdFullScreenContentClosed += on(&AppOpenAdManager::HandleAdDidDismissFullScreenContent);
      ad->OnAdFullScreenContentFailed +=
          onError(&AppOpenAdManager::HandleAdFailedToPresentFullScreenContent);
      ad->OnAdFullScreenContentOpened += on(&AppOpenAdManager::HandleAdDidPresentFullScreenContent);
      ad->OnAdImpressionRecorded += on(&AppOpenAdManager::HandleAdDidRecordImpression);
      ad->OnAdPaid += onPaid(&AppOpenAdManager::HandlePaidEvent);
      break;
    case Unit::Medium:
      ad->OnAdFullScreenContentClosed +=
          on(&AppOpenAdManager::HandleAdDidDismissFullScreenContent_M);
      ad->OnAdFullScreenContentFailed +=
          onError(&AppOpenAdManager::HandleAdFailedToPresentFullScreenContent_M);
      ad->OnAdFullScreenContentOpened +=
          on(&AppOpenAdManager::HandleAdDidPresentFullScreenContent_M);
      ad->OnAdImpressionRecorded += on(&AppOpenAdManager::HandleAdDidRecordImpression_M);
      ad->OnAdPaid += onPaid(&AppOpenAdManager::HandlePaidEvent_M);
      break;
    case Unit::Low:
      ad->OnAdFullScreenContentClosed +=
          on(&AppOpenAdManager::HandleAdDidDismissFullScreenContent_L);
      ad->OnAdFullScreenContentFailed +=
          onError(&AppOpenAdManager::HandleAdFailedToPresentFullScreenContent_L);
      ad->OnAdFullScreenContentOpened +=
          on(&AppOpenAdManager::HandleAdDidPresentFullScreenContent_L);
      ad->OnAdImpressionRecorded += on(&AppOpenAdManager::HandleAdDidRecordImpression_L);
      ad->OnAdPaid += onPaid(&AppOpenAdManager::HandlePaidEvent_L);
      break;
  }
}

namespace {

void LogPaid(const engine::AdValue& value) {
  Logging::Log("QV >> AppOpen:Received paid event. (currency: " + value.CurrencyCode +
               ", value: " + std::to_string(value.Value) + " ");
}

}  // namespace

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
  Logging::Log("QV >> AppOpen:Closed app open ad");
  // Emptied before the load: LoadAd_H() asks nothing when ads are off, and a later show must not
  // find the used ad.
  ad = nullptr;
  LoadAd_H();
}

// Continues at medium without looking at the ads status, which only LoadAd_H() and
// ShowAdIfAvailable() check. The tier flags stay as they are until a load fails.
void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const engine::AdError& error) {
  Logging::Log("QV >>Closed app open ad" + error.ToString());
  ad = nullptr;
  LoadAd_M();
}

void AppOpenAdManager::HandlePaidEvent(const engine::AdValue& adValue) {
  LogPaid(adValue);
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent_M() {
  HandleAdDidDismissFullScreenContent();
}

// Asks for the medium unit again; low is reached only if that load fails.
void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent_M(const engine::AdError&) {
  ad = nullptr;
  LoadAd_M();
}

void AppOpenAdManager::HandlePaidEvent_M(const engine::AdValue& adValue) {
  LogPaid(adValue);
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent_L() {
  HandleAdDidDismissFullScreenContent();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent_L(const engine::AdError& error) {
  Logging::Log("QV >> AppOpen:Closed app open ad" + error.GetMessage());
  ad = nullptr;
  LoadAd_H();
}

void AppOpenAdManager::HandlePaidEvent_L(const engine::AdValue& adValue) {
  LogPaid(adValue);
}
