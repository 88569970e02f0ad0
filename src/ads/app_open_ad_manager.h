#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ad_types.h"

namespace engine {
class AppOpenAd;
class MobileAds;
}  // namespace engine

struct AdsConfig;

// Loads one app-open ad at a time over a chain of three units (high, medium, low eCPM) and shows
// it when the game comes back to the foreground, and once as soon as the run's first one has
// loaded. A plain object of the run, reached through Instance(). Its SDK callbacks and ad
// handlers do their work where the SDK calls them: they run while the game waits for the SDK's
// deliveries, never beside a frame.
class AppOpenAdManager : public std::enable_shared_from_this<AppOpenAdManager> {
  enum class Unit { High, Medium, Low };

 public:
  // The one instance, made on first use with the high unit's handlers chosen.
  static AppOpenAdManager& Instance();
  // A run starts with no instance and no app-open ad shown.
  static void ResetRunState();

  // The units, from the configuration; set when the ad manager hands over the SDK.
  static inline std::string AD_UNIT_ID;
  static inline std::string AD_Unit_ID_M;
  static inline std::string AD_Unit_ID_L;

  // The SDK loads go to; without one a load asks nothing.
  void Attach(engine::MobileAds* ads, const AdsConfig& config);

  std::shared_ptr<engine::AppOpenAd> ad;
  // Which unit's handlers the next show attaches; they follow the last failed load.
  bool High_Ecpm = true;
  bool Medium_Ecpm = false;
  bool Low_Ecpm = false;

  void LoadAd_H();
  void LoadAd_M();
  void LoadAd_L();
  void ShowAdIfAvailable();

  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent(const engine::AdError& error);
  void HandleAdDidPresentFullScreenContent() {}
  void HandleAdDidRecordImpression() {}
  void HandlePaidEvent(const engine::AdValue& adValue);
  void HandleAdDidDismissFullScreenContent_M();
  void HandleAdFailedToPresentFullScreenContent_M(const engine::AdError& error);
  void HandleAdDidPresentFullScreenContent_M() {}
  void HandleAdDidRecordImpression_M() {}
  void HandlePaidEvent_M(const engine::AdValue& adValue);
  void HandleAdDidDismissFullScreenContent_L();
  void HandleAdFailedToPresentFullScreenContent_L(const engine::AdError& error);
  void HandleAdDidPresentFullScreenContent_L() {}
  void HandleAdDidRecordImpression_L() {}
  void HandlePaidEvent_L(const engine::AdValue& adValue);

 private:
  void Load(Unit unit);
  void OnLoaded(Unit unit, std::shared_ptr<engine::AppOpenAd> loaded,
                std::optional<engine::LoadAdError> error);
  void AttachHandlers(Unit set);

  static inline std::shared_ptr<AppOpenAdManager> instance;
  engine::MobileAds* ads_ = nullptr;
};
