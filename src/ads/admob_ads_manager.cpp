/*
 * Brings advertising up for a run: device set-up, consent, SDK initialisation, then the first ad
 * requests. OnCreate reads the configuration and decides from memory whether ads are on; OnStart
 * asks for consent, and the answer passes through OnConsentInfoUpdated and the consent form to
 * InitAdmob and Init. Init's callback looks at each adapter's state, and MediationAdapterConsent
 * makes the first requests once the right adapter is ready. Two flags, isAdmobInitialized and
 * isAdmobInitCallPending, keep LazyInit from starting the work again when that path has already
 * begun it. Each service is looked up at use and may be absent.
 */
#include "ads/admob_ads_manager.h"

#include <vector>

#include "ads/admob_ga_helper.h"
#include "ads/ads_config.h"
#include "ads/app_open_ad_manager.h"
#include "ads/consent_request.h"
#include "ads/constant.h"
#include "ads/logging.h"
#include "ads/preference_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/graphics_quality.h"
#include "platform/scene/component_registry.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/mobile_ads.h"
#include "settings/graphics_quality_choice.h"

// Statics outlive any one manager, so what one run leaves in them would carry into the next. Being
// static itself, this reaches only the shared values: flags of one manager, such as
// isAdmobInitialized or isSmallAdaptiveBannerLoaded, are not touched. Each format goes back to its
// high tier, with medium and low off.
void AdmobAdsManager::ResetRunState() {
  iAdStatus = smallBannerStatus = smallAdaptiveBannerStatus = smallSmartBannerStatus =
      mediumBannerStatus = rAdStatus = riAdStatus = AdLoadingStatus::NotLoaded;
  adsStatus = AdType::NOAds;
  NotifyReward = nullptr;
  ForeGroundedAD = false;
  Interstitial_High = RewardVideo_High_ECPM = RewardInterstitial_High_ECPM = true;
  Interstitial_Medium = Interstitial_Low = false;
  RewardVideo_Medium_Ecpm = RewardVideo_Low_Ecpm = false;
  RewardInterstitial_Medium_Ecpm = RewardInterstitial_Low_Ecpm = false;
  isSmallBannerLoaded = isMediumBannerLoaded = false;
  SmallBanner_High_Ecpm = smallAdaptiveBanner_High_Ecpm = SmallSmartBanner_High_Ecpm =
      MediumBanner_High_Ecpm = true;
  SmallBanner_Medium_Ecpm = SmallBanner_LowEcpm = false;
  SmallAdaptiveBanner_Medium_Ecpm = SmallAdaptiveBanner_Low_Ecpm = false;
  SmallSmartBanner_Medium_Ecpm = SmallSmartBanner_Low_Ecpm = false;
  MediumBanner_Medium_Ecpm = MediumBanner_Low_Ecpm = false;
  for (Fallback* event :
       {&mediumECPM, &lowEcpm, &RewardVideoMediumECPM, &RewardVideoLowECPM,
        &RewardInterstitialMediumECPM, &RewardInterstitialLowECPM, &SmallBannerMediumECPM,
        &SmallBannerLowEcpm, &SmallAdaptivebannerMediumEcpm, &SmallAdaptivebannerLowEcpm,
        &SmallsmartBannermediumEcpm, &SmallsmartBannerLowEcpm, &MediumbannerMediumEcpm,
        &MediumbannerLowEcpm})
    event->Clear();
  AppOpenAdManager::ResetRunState();
}

void AdmobAdsManager::OnCreate() {
  engine::Device* device = engine().Service<engine::Device>();
  if (device) device->SetSleepTimeout(engine::Device::kNeverSleep);
  // Only a root object outlives a load; the package that holds the manager goes with it.
  engine::GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  // The consent and SDK callbacks below capture this manager, so it has to survive scene loads
  // that happen before they answer.
  engine().DontDestroyOnLoad(*root);

  std::vector<std::string> faults;
  // Without a configuration the identifier records keep their default values and the app-open
  // manager is not attached here. Faults are logged either way.
  if (const std::optional<AdsConfig> config = AdsConfig::Read(AdsConfig::File(), faults)) {
    AndroidAdmob_ID = config->AndroidAdmob_ID;
    TestAdmob_ID = config->TestAdmob_ID;
    testDeviceId = config->testDeviceId;
    AppOpenAdManager::Instance().Attach(Ads(), *config);
  }
  for (const std::string& fault : faults) engine::Log::Error(fault);
  // Has to come after the read above, since it copies one of the two records: a later change to
  // either would not reach ADMOB_ID.
  ADMOB_ID = enableTestAds ? TestAdmob_ID : AndroidAdmob_ID;

  // With no device service the memory counts as 0, which means no ads and level 0. Otherwise 1024
  // MB still gives no ads and level 0, 1025 to 4096 MB give ads and level 1, and 4097 MB gives ads
  // and level 2.
  const int memoryMb = device ? device->systemMemoryMb() : 0;
  int quality = 0;
  if (memoryMb > 1024) {
    Logging::Log("QV >> System Memory is greater than 1024, Showing Ads");
    adsStatus = AdType::Ads;
    quality = memoryMb <= 4096 ? 1 : 2;
  } else {
    Logging::Log("QV >> System Memory is less than or equal to 1024, Not Showing Ads");
    adsStatus = AdType::NOAds;
  }
  // The memory's level is a suggestion; the player's choice in Settings outlasts it.
  if (auto* graphics = engine().Service<engine::GraphicsQuality>())
    graphics->SetLevel(GraphicsQualityChoice::Saved(quality));
}

void AdmobAdsManager::OnStart() {
  RequestConsent();
}

// Runs at every start, not just the first: the stored status decides only whether the game pauses
// meanwhile.
void AdmobAdsManager::RequestConsent() {
  // The game stands still until the first consent answer.
  if (PreferenceManager::Get_PrivacyPolicyAgreeStatus() == 0) engine().SetTimeScale(0);
  RequestConsentUpdate(engine(), testDeviceId,
                       [this](std::optional<engine::FormError> e) { OnConsentInfoUpdated(e); });
}

void AdmobAdsManager::OnConsentInfoUpdated(std::optional<engine::FormError> consentError) {
  if (consentError) {
    // No initialisation now; the lazy rule starts one later.
    engine().SetTimeScale(1);
    engine::Log::Error(consentError->ToString());
    return;
  }
  Logging::Log("QV >> UMP:LoadingAndShowingForm");
  auto* consent = engine().Service<engine::ConsentInformation>();
  if (!consent) return;
  consent->LoadAndShowConsentFormIfRequired([this, consent](std::optional<engine::FormError> e) {
    // Time runs again before the error is looked at, so a failed form cannot keep the game paused.
    engine().SetTimeScale(1);
    if (e) {
      // Not marked done: the next start asks (and pauses) again.
      engine::Log::Error(e->ToString());
      return;
    }
    Logging::Log("QV >> UMP:ConsetGathered");
    // The SDK is initialised here first; InitAdmob then leads to Init, which calls Initialize
    // again and reads the adapter states.
    if (consent->CanRequestAds())
      if (engine::MobileAds* ads = Ads())
        ads->Initialize([this](const engine::InitializationStatus&) { InitAdmob(); });
    // Stored even when ads may not be requested: it records that the form step finished without
    // error, not what the player chose.
    PreferenceManager::Set_PrivacyPolicyAgreeStatus(1);
  });
}

// The stored agree status stays as it was, so a player already marked as done is asked again
// without a pause.
void AdmobAdsManager::WithdrawConsent() {
  if (auto* consent = engine().Service<engine::ConsentInformation>()) consent->Reset();
  RequestConsent();
}

// Offline, nothing is marked pending, so LazyInit can still start Init once the device is online.
void AdmobAdsManager::InitAdmob() {
  if (Online()) {
    Init();
  } else {
    Constant::LogDesignEvent("User_Without_Internet");
  }
}

void AdmobAdsManager::Init() {
  // Set before the SDK is called, so a LazyInit arriving before the answer does not start a second
  // initialisation.
  isAdmobInitCallPending = true;
  AdmobGA_Helper::GA_Log(AdmobGAEvents::Initializing);
  engine::MobileAds* ads = Ads();
  if (!ads) return;
  ads->Initialize([this](const engine::InitializationStatus& status) {
    Logging::Log("QV >> Admob:AttemptingInit");
    for (const auto& [className, adapter] : status.getAdapterStatusMap()) {
      const bool online = Online();
      if (adapter.InitializationState == engine::AdapterState::NotReady) {
        // Clearing the flag lets LazyInit try again, provided no other adapter has marked the SDK
        // as initialised.
        isAdmobInitCallPending = false;
        Logging::Log("QV >> Adapter: " + adapter.Description + " not ready.Name=" + className);
        AdmobGA_Helper::GA_Log(online ? AdmobGAEvents::AdaptersNotInitialized
                                      : AdmobGAEvents::AdapterNotReadyNoInternet);
      } else if (online) {
        Logging::Log("QV >> Adapter: " + className + " is initialized.");
        AdmobGA_Helper::GA_Log(AdmobGAEvents::Initialized);
        MediationAdapterConsent(className);
      } else {
        isAdmobInitCallPending = false;
        AdmobGA_Helper::GA_Log(AdmobGAEvents::offlineInit);
      }
    }
  });
}

// Called for each adapter that is ready while online. A name containing "ExampleClass" only sets
// the initialised flags, and that test comes first; a name containing "MobileAds" also starts the
// first requests; other names change nothing. Rewarded video and the adaptive and smart banners
// are not requested here.
void AdmobAdsManager::MediationAdapterConsent(const std::string& AdapterClassname) {
  if (AdapterClassname.find("ExampleClass") != std::string::npos) {
    isAdmobInitialized = isAdmobBannerInitialized = true;
    return;
  }
  if (AdapterClassname.find("MobileAds") == std::string::npos) return;
  isAdmobInitCallPending = false;
  isAdmobInitialized = isAdmobBannerInitialized = true;
  Logging::Log("QV >> Admob:Initialized");
  LoadSmallBanner();
  LoadMediumBanner();
  LoadInterstitial();
  AppOpenAdManager::Instance().LoadAd_H();
  LoadRewardedInterstitial();
}

// Acts only on the return to the game. ForeGroundedAD is used up by one return, so the next one
// may show an app-open ad again.
void AdmobAdsManager::OnAppPause(bool paused) {
  if (paused || engine().currentSceneIndex() == 0) return;
  // Coming back from a full-screen ad of ours.
  if (ForeGroundedAD)
    ForeGroundedAD = false;
  else if (isAdmobInitialized)
    AppOpenAdManager::Instance().ShowAdIfAvailable();
}

// This and the next two write only a log line, not a design event: mode "Arcade" and level 3 give
// "event Is:: LevelStarted_Arcade_Level_3".
void AdmobAdsManager::MissionOrLevelStartedEventLog(const std::string& GameMode, int LevelNumber) {
  if (Constant::analyticsInitialized)
    Logging::Log("event Is:: LevelStarted_" + GameMode + "_Level_" + std::to_string(LevelNumber));
}

void AdmobAdsManager::MissionOrLevelFailEventLog(const std::string& GameMode, int LevelNumber) {
  if (Constant::analyticsInitialized)
    Logging::Log("event Is:: LevelFail_" + GameMode + "_Level_" + std::to_string(LevelNumber));
}

void AdmobAdsManager::MissionOrLevelCompletedEventLog(const std::string& GameMode,
                                                      int LevelNumber) {
  if (Constant::analyticsInitialized)
    Logging::Log("event Is:: LevelComplete_" + GameMode + "_Level_" + std::to_string(LevelNumber));
}

void AdmobAdsManager::DesignEvent(const std::string& str) {
  if (Constant::analyticsInitialized) Constant::LogDesignEvent(str);
}

// A missing device service counts as offline.
bool AdmobAdsManager::Online() const {
  const auto* device = engine().Service<engine::Device>();
  return device && device->online();
}

engine::MobileAds* AdmobAdsManager::Ads() const {
  return engine().Service<engine::MobileAds>();
}

// Offline it changes no flag, so a later call gets another chance.
void AdmobAdsManager::LazyInit(bool sceneTest) {
  if (isAdmobInitialized || isAdmobInitCallPending) return;
  if (sceneTest && engine().currentSceneIndex() == 0) return;
  if (Online()) Init();
}

void AdmobAdsManager::Reflect(engine::TypeBuilder<AdmobAdsManager>& t) {
  t.Field("enableTestAds", &AdmobAdsManager::enableTestAds)
      .Operation("WithdrawConsent", &AdmobAdsManager::WithdrawConsent)
      .Operation("RefreshSmallAdaptiveBannerLoad",
                 &AdmobAdsManager::RefreshSmallAdaptiveBannerLoad);
}

// Without the SDK service there is no executor, and the work is dropped rather than run on the
// calling thread.
void AdmobAdsManager::HandOff(std::function<void()> work) {
  if (engine::MobileAds* ads = Ads()) ads->mainThreadExecutor().ExecuteInUpdate(std::move(work));
}
