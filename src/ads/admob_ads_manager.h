#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/admob_id.h"
#include "ads/fallback_event.h"
#include "ads/mediation_handler.h"
#include "platform/sdk/ad_types.h"
#include "platform/sdk/consent_types.h"

namespace engine {
template <class T>
class TypeBuilder;
class BannerView;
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
  static inline bool isSmallBannerLoaded = false;
  static inline bool isMediumBannerLoaded = false;
  static inline bool SmallBanner_High_Ecpm = true;
  static inline bool SmallBanner_Medium_Ecpm = false;
  static inline bool SmallBanner_LowEcpm = false;
  static inline Fallback SmallBannerMediumECPM;
  static inline Fallback SmallBannerLowEcpm;
  static inline bool smallAdaptiveBanner_High_Ecpm = true;
  static inline bool SmallAdaptiveBanner_Medium_Ecpm = false;
  static inline bool SmallAdaptiveBanner_Low_Ecpm = false;
  static inline Fallback SmallAdaptivebannerMediumEcpm;
  static inline Fallback SmallAdaptivebannerLowEcpm;
  static inline bool SmallSmartBanner_High_Ecpm = true;
  static inline bool SmallSmartBanner_Medium_Ecpm = false;
  static inline bool SmallSmartBanner_Low_Ecpm = false;
  static inline Fallback SmallsmartBannermediumEcpm;
  static inline Fallback SmallsmartBannerLowEcpm;
  static inline bool MediumBanner_High_Ecpm = true;
  static inline bool MediumBanner_Medium_Ecpm = false;
  static inline bool MediumBanner_Low_Ecpm = false;
  static inline Fallback MediumbannerMediumEcpm;
  static inline Fallback MediumbannerLowEcpm;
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
  std::shared_ptr<engine::BannerView> SmallBanner_High_ECPM, SmallBanner_Medium_ECPM,
      SmallBanner_Low_ECPM;
  std::shared_ptr<engine::BannerView> SmallAdaptiveBannerhighEcpm, SmallAdaptiveBannerMediumEcpm,
      SmallAdaptiveBannerLowEcpm;
  std::shared_ptr<engine::BannerView> SmallSmartBannerHighEcpm, SmallSmartBannermediumEcpm,
      SmallSmartBannerLowEcpm;
  std::shared_ptr<engine::BannerView> MediumBannerHighEcpm, MediumBannerMediumEcpm,
      MediumBannerLowEcpm;
  bool isSmallAdaptiveBannerLoaded = false;
  bool isSmallSmartBannerLoaded = false;
  bool isMBannerBeingDisplayed = false;
  bool IsSBannerBeingDisplayed = false;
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
  bool IsMediumBannerReady() const override { return isMediumBannerLoaded; }
  bool IsSmallBannerReady() const override { return isSmallBannerLoaded; }
  bool IsSmallAdaptiveBannerReady() const override { return isSmallAdaptiveBannerLoaded; }
  bool IsSmallSmartBannerReady() const override { return isSmallSmartBannerLoaded; }
  bool IsInterstitialAdReady() const override;
  void LoadSmallBanner() override;
  void LoadMediumBanner() override;
  void LoadSmallAdaptiveBanner() override;
  void LoadInterstitial() override;
  void LoadRewardedVideo() override;
  void LoadRewardedInterstitial() override;
  void ShowInterstitial() override;
  void ShowSmallBanner(engine::AdPosition position) override;
  void ShowSmallAdaptiveBanner(engine::AdPosition position) override;
  void ShowSmallSmartBanner(engine::AdPosition position) override;
  void ShowMediumBanner(engine::AdPosition position) override;
  void HideSmallBannerEvent() override;
  void HideSmallAdaptiveBannerEvent() override;
  void HideSmallSmartBannerEvent() override;
  void HideMediumBannerEvent() override;
  void ShowRewardedVideo(RewardUserDelegate reward) override;
  void ShowRewardedInterstitialAd(RewardUserDelegate reward) override;
  bool IsMediumBannerBeingDisplayed() const override { return isMBannerBeingDisplayed; }
  // Not on the interface: no screen asks for a smart banner.
  void LoadSmallSmartBanner();
  // Drops every adaptive view and asks for a new one; for a control to be bound to.
  void RefreshSmallAdaptiveBannerLoad();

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

  // --- banner tiers: each new view's handlers (the name without a digit is the high tier's),
  // every one handed off to the game thread
  void BindSmallBannerEvents();
  void BindSmallBannerEvents2();
  void BindSmallBannerEvents3();
  void BindSmallAdaptiveBannerEvents();
  void BindSmallAdaptiveBannerEvents2();
  void BindSmallAdaptiveBannerEvents3();
  void BindSmallSmartBannerEvents();
  void BindSmallSmartBannerEvents2();
  void BindSmallSmartBannerEvents3();
  void BindMediumBannerEvents();
  void BindMediumBannerEvents2();
  void BindMediumBannerEvents3();
  void SmallBanner_HandleOnAdLoaded();
  void SmallBanner_HandleOnAdLoaded2();
  void SmallBanner_HandleOnAdLoaded3();
  void SmallBanner_HandleOnAdFailedToLoad(const engine::LoadAdError& error);
  void SmallBanner_HandleOnAdFailedToLoad2(const engine::LoadAdError& error);
  void SmallBanner_HandleOnAdFailedToLoad3(const engine::LoadAdError& error);
  void SmallBanner_HandleOnAdOpened();
  void SmallBanner_HandleOnAdOpened2();
  void SmallBanner_HandleOnAdOpened3();
  void SmallBanner_HandleOnAdClosed();
  void SmallBanner_HandleOnAdClosed2();
  void SmallBanner_HandleOnAdClosed3();
  void HandleAdLoaded();
  void HandleAdLoaded2();
  void HandleAdLoaded3();
  void HandleAdFailedToLoad(const engine::LoadAdError& error);
  void HandleAdFailedToLoad2(const engine::LoadAdError& error);
  void HandleAdFailedToLoad3(const engine::LoadAdError& error);
  void HandleAdOpened();
  void HandleAdOpened2();
  void HandleAdOpened3();
  void HandleAdClosed();
  void HandleAdClosed2();
  void HandleAdClosed3();
  void HandleAdLeftApplication();
  void HandleAdLeftApplication2();
  void HandleAdLeftApplication3();
  void SmartBanner_HandleAdLoaded();
  void SmartBanner_HandleAdLoaded2();
  void SmartBanner_HandleAdLoaded3();
  void SmartBanner_HandleAdFailedToLoad(const engine::LoadAdError& error);
  void SmartBanner_HandleAdFailedToLoad2(const engine::LoadAdError& error);
  void SmartBanner_HandleAdFailedToLoad3(const engine::LoadAdError& error);
  void SmartBanner_HandleAdOpened();
  void SmartBanner_HandleAdOpened2();
  void SmartBanner_HandleAdOpened3();
  void SmartBanner_HandleAdClosed();
  void SmartBanner_HandleAdClosed2();
  void SmartBanner_HandleAdClosed3();
  void SmartBanner_HandleAdLeftApplication();
  void SmartBanner_HandleAdLeftApplication2();
  void SmartBanner_HandleAdLeftApplication3();
  void MediumBanner_HandleOnAdLoaded();
  void MediumBanner_HandleOnAdLoaded2();
  void MediumBanner_HandleOnAdLoaded3();
  void MediumBanner_HandleOnAdFailedToLoad(const engine::LoadAdError& error);
  void MediumBanner_HandleOnAdFailedToLoad2(const engine::LoadAdError& error);
  void MediumBanner_HandleOnAdFailedToLoad3(const engine::LoadAdError& error);
  void MediumBanner_HandleOnAdOpened();
  void MediumBanner_HandleOnAdOpened2();
  void MediumBanner_HandleOnAdOpened3();
  void MediumBanner_HandleOnAdClosed();
  void MediumBanner_HandleOnAdClosed2();
  void MediumBanner_HandleOnAdClosed3();

  // Views a later request of the same tier put out of their field: nothing refers to them any
  // more, yet they stay where they were, as a phone keeps a view nobody destroyed, for as long
  // as they have or may yet get an ad.
  std::vector<std::shared_ptr<engine::BannerView>> replacedBannerViews;

 private:
  // Runs `work` on the game thread in the next frame: how every ad-event handler answers.
  void HandOff(std::function<void()> work);
  bool Online() const;
  engine::MobileAds* Ads() const;
  // The lazy rule: Init when nothing is initialised or pending, online, and (when
  // `sceneTest`) outside the first scene.
  void LazyInit(bool sceneTest);

  // A banner kind's fixed properties: its views, units, size, creation position, readiness,
  // status, tiers, fallback events, handlers and the lines that differ from the standard ones.
  struct BannerKind;
  static const BannerKind kSmallBanner, kSmallAdaptiveBanner, kSmallSmartBanner, kMediumBanner;
  void LoadBanner(const BannerKind& kind);
  void BindBanner(const BannerKind& kind, int tier);
  void BannerLoaded(const BannerKind& kind, int tier);
  void BannerFailedToLoad(const BannerKind& kind, int tier, const engine::LoadAdError& error);
  void BannerOpened(const BannerKind& kind, int tier);
  void BannerClosed(const BannerKind& kind, int tier);
  void BannerClicked(const BannerKind& kind, int tier);
  // The show steps of the small banner and the medium rectangle after their ads-off test.
  void ShowBannerOfTier(const BannerKind& kind, bool& displayed, engine::AdPosition position,
                        const char* const (&missingLines)[3]);
};
