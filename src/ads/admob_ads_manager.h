#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/admob_id.h"
#include "ads/fallback_event.h"
#include "ads/mediation_handler.h"
#include "platform/sdk/ad_types.h"
#include "platform/sdk/consent_types.h"

namespace engine {
template <class T>
class TypeBuilder;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
class MobileAds;
}  // namespace engine

// The ad service of the whole run: on an object of the first scene, kept across loads. It
// decides once whether this device shows ads, gathers consent, initialises the advertising SDK
// and asks for the first ads, and serves every screen's ad steps over three eCPM tiers per
// format (high, medium, low): a failure moves a format down a tier and asks again at once
// through the format's fallback events. Its debug lines start with "QV >> ".
class AdmobAdsManager : public engine::Behaviour<AdmobAdsManager, MediationHandler> {
 public:
  static void Reflect(engine::TypeBuilder<AdmobAdsManager>& t);

  using Fallback = FallbackEvent<AdmobAdsManager>;

  // --- what the run shares; a run starts from these values (ResetRunState)
  static inline RewardUserDelegate NotifyReward;
  // Set just before a full-screen ad of ours shows, so coming back from it shows no other.
  static inline bool ForeGroundedAD = false;
  static inline bool Interstitial_High = true;
  static inline bool Interstitial_Medium = false;
  static inline bool Interstitial_Low = false;
  static inline Fallback mediumECPM;
  static inline Fallback lowEcpm;
  static inline bool RewardVideo_High_ECPM = true;
  static inline bool RewardVideo_Medium_Ecpm = false;
  static inline bool RewardVideo_Low_Ecpm = false;
  static inline Fallback RewardVideoMediumECPM;
  static inline Fallback RewardVideoLowECPM;
  static inline bool RewardInterstitial_High_ECPM = true;
  static inline bool RewardInterstitial_Medium_Ecpm = false;
  static inline bool RewardInterstitial_Low_Ecpm = false;
  static inline Fallback RewardInterstitialMediumECPM;
  static inline Fallback RewardInterstitialLowECPM;
  // Every status, tier and fallback list as at the start of a run.
  static void ResetRunState();

  // --- configuration (assets/ads.json fills the records and the test device)
  bool enableTestAds = false;
  AdmobId AndroidAdmob_ID;
  AdmobId TestAdmob_ID;
  AdmobId ADMOB_ID;
  std::string testDeviceId;

  // --- state of this manager
  std::shared_ptr<engine::InterstitialAd> interstitial, interstitial2, interstitial3;
  std::shared_ptr<engine::RewardedAd> rewardBasedVideoHighEcpm, rewardBasedVideoMediumEcpm,
      rewardBasedVideoLowEcpm;
  std::shared_ptr<engine::RewardedInterstitialAd> rewardedInterstitialAdHighECPM,
      rewardedInterstitialAdMediumECPM, rewardedInterstitialAdLowECPM;
  bool rewardedInterstitialHighECPMLoaded = false;
  bool rewardedInterstitialMediumECPMLoaded = false;
  bool rewardedInterstitialLowECPMLoaded = false;
  bool isAdmobInitialized = false;
  bool isAdmobBannerInitialized = false;
  bool isAdmobInitCallPending = false;
  bool isRewardedLoadedCallBackPending = false;

  void OnCreate() override;
  void OnStart() override;
  void OnAppPause(bool paused) override;

  // --- start-up and consent
  void RequestConsent();
  void OnConsentInfoUpdated(std::optional<engine::FormError> consentError);
  void WithdrawConsent();
  void InitAdmob();
  void Init();
  void MediationAdapterConsent(const std::string& AdapterClassname);
  void CreateAdsObjects() {}

  // --- event-log steps, written only once analytics is initialised
  void MissionOrLevelStartedEventLog(const std::string& GameMode, int LevelNumber);
  void MissionOrLevelFailEventLog(const std::string& GameMode, int LevelNumber);
  void MissionOrLevelCompletedEventLog(const std::string& GameMode, int LevelNumber);
  void DesignEvent(const std::string& str);

  // --- the ad service
  bool IsRewardedAdReady() const override;
  bool IsRewardedInterstitialAdReady() const override;
  bool IsMediumBannerReady() const override { return false; }
  bool IsSmallBannerReady() const override { return false; }
  bool IsSmallAdaptiveBannerReady() const override { return false; }
  bool IsSmallSmartBannerReady() const override { return false; }
  bool IsInterstitialAdReady() const override;
  // The banners do nothing yet.
  void LoadSmallBanner() override {}
  void LoadMediumBanner() override {}
  void LoadSmallAdaptiveBanner() override {}
  void LoadInterstitial() override;
  void LoadRewardedVideo() override;
  void LoadRewardedInterstitial() override;
  void ShowInterstitial() override;
  void ShowSmallBanner(engine::AdPosition) override {}
  void ShowSmallAdaptiveBanner(engine::AdPosition) override {}
  void ShowSmallSmartBanner(engine::AdPosition) override {}
  void ShowMediumBanner(engine::AdPosition) override {}
  void HideSmallBannerEvent() override {}
  void HideSmallAdaptiveBannerEvent() override {}
  void HideSmallSmartBannerEvent() override {}
  void HideMediumBannerEvent() override {}
  void ShowRewardedVideo(RewardUserDelegate reward) override;
  void ShowRewardedInterstitialAd(RewardUserDelegate reward) override;
  bool IsMediumBannerBeingDisplayed() const override { return false; }

  // --- interstitial tiers: load results (SDK thread) and handed-off ad events
  void OnInterstitialLoaded(int tier, std::shared_ptr<engine::InterstitialAd> ad,
                            std::optional<engine::LoadAdError> error);
  void BindIntertitialEvents();
  void BindIntertitial2Events();
  void BindIntertitial3Events();
  void HandleOnAdFailedToLoad(const engine::AdError& error);
  void HandleOnAdFailedToLoad2(const engine::AdError& error);
  void HandleOnAdFailedToLoad3(const engine::AdError& error);
  void HandleOnAdOpened();
  void HandleOnAdOpened2();
  void HandleOnAdOpened3();
  void HandleOnAdClosed();
  void HandleOnAdClosed2();
  void HandleOnAdClosed3();

  // --- rewarded-video tiers
  void OnRewardedLoaded(int tier, std::shared_ptr<engine::RewardedAd> ad,
                        std::optional<engine::LoadAdError> error);
  void BindRewardedEvents();
  void BindRewardedEvents2();
  void BindRewardedEvents3();
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoOpened2();
  void HandleRewardBasedVideoOpened3();
  void HandleRewardedAdFailedToShow(const engine::AdError& error);
  void HandleRewardedAdFailedToShow2(const engine::AdError& error);
  void HandleRewardedAdFailedToShow3(const engine::AdError& error);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoClosed2();
  void HandleRewardBasedVideoClosed3();
  void HandleRewardBasedVideoRewarded(const engine::Reward& reward);
  void HandleRewardBasedVideoRewarded2(const engine::Reward& reward);
  void HandleRewardBasedVideoRewarded3(const engine::Reward& reward);
  // The bound button's step, whose reward only writes a line.
  void ShowRewardedVideoBtnEvent();
  void EventGiveReward();
  // The rewarded interstitial's reward as the SDK reports it: the caller's comes elsewhere.
  void userEarnedRewardCallback(const engine::Reward&) {}

 private:
  // Runs `work` on the game thread in the next frame: how every ad-event handler answers.
  void HandOff(std::function<void()> work);
  bool Online() const;
  engine::MobileAds* Ads() const;
  // The lazy rule: Init when nothing is initialised or pending, online, and (when
  // `sceneTest`) outside the first scene.
  void LazyInit(bool sceneTest);
};
