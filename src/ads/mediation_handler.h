#pragma once

#include <functional>

#include "ads/ad_loading_status.h"
#include "ads/ad_type.h"
#include "platform/core/component.h"
#include "platform/sdk/ad_position.h"

// The ad service: what every screen asks for ads, through the one implementation in the scene
// (the ad manager). Screens reach it through AdService, never by a kept reference.
//
// Every operation returns at once; loads finish later and what they bring stays inside the
// implementation. Readiness queries change nothing. A show with nothing to show does nothing
// visible (some ask for a load instead). While "RemoveAds" holds a non-zero value no
// interstitial, banner or app-open ad is loaded or shown; rewarded ads do not ask.
class MediationHandler : public engine::Component {
 public:
  // Called once the user has earned the reward, on the game thread, in a later frame than the
  // show call.
  using RewardUserDelegate = std::function<void()>;

  // One copy for the whole program, for the whole run; never saved.
  static inline AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus smallBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus smallAdaptiveBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus smallSmartBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus mediumBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus riAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdType adsStatus = AdType::NOAds;

  // The current tier's rewarded video exists and the SDK says it can be shown.
  virtual bool IsRewardedAdReady() const = 0;
  // Some tier holds a rewarded interstitial marked loaded.
  virtual bool IsRewardedInterstitialAdReady() const = 0;
  // From a successful load of that banner until a failed one.
  virtual bool IsMediumBannerReady() const = 0;
  virtual bool IsSmallBannerReady() const = 0;
  virtual bool IsSmallAdaptiveBannerReady() const = 0;
  virtual bool IsSmallSmartBannerReady() const = 0;
  // The current tier's interstitial exists and the SDK says it can be shown.
  virtual bool IsInterstitialAdReady() const = 0;

  // One request at the current tier, unless ads are off, one is loaded already, the SDK is not
  // initialised or the device is offline.
  virtual void LoadSmallBanner() = 0;
  virtual void LoadMediumBanner() = 0;
  // The same; may start the SDK's initialisation instead.
  virtual void LoadSmallAdaptiveBanner() = 0;
  // One request at the current tier unless one is ready or loading, ads are off or the device is
  // offline; may start the SDK's initialisation instead.
  virtual void LoadInterstitial() = 0;
  virtual void LoadRewardedVideo() = 0;
  // Marks a request as outstanding.
  virtual void LoadRewardedInterstitial() = 0;

  // Shows the current tier's interstitial if it can be shown; may start the initialisation.
  virtual void ShowInterstitial() = 0;
  // Hides every small-banner view, then shows the current tier's at `position`, or asks for one.
  virtual void ShowSmallBanner(engine::AdPosition position) = 0;
  // Shows the loaded adaptive banner or asks for one; nothing while a small banner is displayed.
  virtual void ShowSmallAdaptiveBanner(engine::AdPosition position) = 0;
  virtual void ShowSmallSmartBanner(engine::AdPosition position) = 0;
  // Shows the current tier's medium rectangle, or asks for one.
  virtual void ShowMediumBanner(engine::AdPosition position) = 0;

  virtual void HideSmallBannerEvent() = 0;
  virtual void HideSmallAdaptiveBannerEvent() = 0;
  virtual void HideSmallSmartBannerEvent() = 0;
  virtual void HideMediumBannerEvent() = 0;

  // Shows the current tier's rewarded video; `reward` runs once for each reward the SDK reports.
  virtual void ShowRewardedVideo(RewardUserDelegate reward) = 0;
  // Shows the current tier's rewarded interstitial if one is loaded.
  virtual void ShowRewardedInterstitialAd(RewardUserDelegate reward) = 0;
  // From a medium-rectangle show until the medium banners are hidden.
  virtual bool IsMediumBannerBeingDisplayed() const = 0;

  void hideSmallBanner();
  void HideSmallAdaptiveBanner();
  void hideMediumBanner();
};
