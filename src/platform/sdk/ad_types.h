#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What the advertising SDK answers about one mediation adapter after its initialisation.
enum class AdapterState { NotReady = 0, Ready = 1 };
struct AdapterStatus {
  AdapterState InitializationState = AdapterState::NotReady;
  std::string Description;
};

// The answer of an initialisation: every adapter by class name, in the SDK's own order.
class InitializationStatus {
 public:
  using AdapterMap = std::vector<std::pair<std::string, AdapterStatus>>;
  explicit InitializationStatus(AdapterMap adapters) : adapters_(std::move(adapters)) {}
  const AdapterMap& getAdapterStatusMap() const { return adapters_; }

 private:
  AdapterMap adapters_;
};

// Why an ad did not load or could not be shown.
struct AdError {
  int code = 0;
  std::string message;
  std::string GetMessage() const { return message; }
  // "Code 3: No fill."
  std::string ToString() const { return "Code " + std::to_string(code) + ": " + message; }
};
struct LoadAdError : AdError {};

// The error codes the stand-in uses, as ad networks number them.
constexpr int kAdErrorInternal = 0;
constexpr int kAdErrorNetwork = 2;
constexpr int kAdErrorNoFill = 3;
constexpr int kAdErrorShow = 4;

// An ad request; built once per load, as the caller builds a new one each time. The stand-in
// network answers by unit and rule, so a request carries nothing more.
class AdRequest {
 public:
  class Builder {
   public:
    AdRequest Build() const { return AdRequest(); }
  };
};

struct Reward {
  std::string Type = "coins";
  double Amount = 1;
};

// What an impression earned, in micros of the currency.
struct AdValue {
  std::string CurrencyCode = "USD";
  int64_t Value = 0;
};

enum class ScreenOrientation { Portrait, Landscape };

// A banner's size in density-independent pixels; Smart takes the screen's width.
struct AdSize {
  enum class Kind { Fixed, Smart, AnchoredAdaptive };
  int width = 0;
  int height = 0;
  Kind kind = Kind::Fixed;

  static AdSize Banner() { return {320, 50, Kind::Fixed}; }
  static AdSize IABBanner() { return {468, 60, Kind::Fixed}; }
  static AdSize MediumRectangle() { return {300, 250, Kind::Fixed}; }
  static AdSize SmartBanner() { return {0, 50, Kind::Smart}; }
  static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    return {width, width <= 400 ? 50 : 90, Kind::AnchoredAdaptive};
  }
  bool operator==(const AdSize&) const = default;
};

// The ad formats, as the stand-in's configuration names them.
enum class AdFormat {
  Interstitial,
  Rewarded,
  RewardedInterstitial,
  AppOpen,
  Banner,
  MediumRectangle
};
// "interstitial", "rewarded", "rewardedinterstitial", "appopen", "banner", "mrec".
const char* AdFormatName(AdFormat format);

}  // namespace engine
