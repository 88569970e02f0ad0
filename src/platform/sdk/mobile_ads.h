#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/system.h"
#include "platform/sdk/ad_event_executor.h"
#include "platform/sdk/ad_position.h"
#include "platform/sdk/ad_types.h"
#include "platform/sdk/ads_settings.h"

namespace engine {

class Engine;
struct AdsCore;

// The advertising SDK as the game uses it. Requests and shows return at once; their answers
// and the ads' events come later on the SDK's own thread. The run stays reproducible: at each
// frame boundary (BeginFrame) the SDK thread delivers everything due by the run's unscaled time
// while the game thread waits, so a seed and a script give the same outcomes in the same
// frames. A full-screen ad on screen takes the application to the background (pause hook true)
// and gives it back when it closes (false); in a window an overlay shows it.
class MobileAds : public System {
 public:
  explicit MobileAds(Engine& engine, AdsSettings settings = {});
  MobileAds(const MobileAds&) = delete;
  MobileAds& operator=(const MobileAds&) = delete;
  // Stops the SDK thread; nothing is delivered any more.
  ~MobileAds() override;

  // Each call answers once, on the SDK thread, with the adapter map: the main adapter (its
  // class name contains "MobileAds") and a second one.
  void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  // The main-thread hand-off for ad-event handlers.
  AdEventExecutor& mainThreadExecutor() { return executor_; }

  // --- the full-screen ad on screen
  struct ShowingAd {
    AdFormat format;
    std::string unitId;
    double secondsUp;      // unscaled seconds since it opened
    double closableAfter;  // the countdown: seconds up before it can be closed
    bool rewarded;         // reported its reward
    bool held;             // waits for CloseAd, even headless
  };
  std::optional<ShowingAd> showing() const;
  // The close button: closes the ad at the next frame boundary where it can be closed.
  void CloseAd();
  // A click on the ad: its clicked event.
  void ClickAd();
  // The player leaves the ad before its countdown ends: it closes at the next frame boundary,
  // and a rewarded ad closed so reports no reward.
  void SkipAd();
  // From now on ads stay up until CloseAd (a script that closes ads itself).
  void HoldAds() { hold_ = true; }

  // The banner views on screen, oldest first.
  struct ShownBanner {
    int id;  // the view's number in the run
    std::string unitId;
    AdSize size;
    AdPosition position;
    bool loaded;
  };
  std::vector<ShownBanner> shownBanners() const;
  // A tap on the banner view `id` while it is on screen with its ad: its clicked event, then the
  // page it opens and closes again (opened, closed), at the next frame boundary.
  void ClickBanner(int id);

  // Whether the device is online at a request; offline requests fail with a network error.
  // Without it the device counts as online.
  void SetNetworkCheck(std::function<bool()> online);

  // --- configuration and what tests read (game thread)
  const AdsSettings& settings() const;
  // Applies to requests made from now on.
  void Configure(AdsSettings settings);
  struct Request {
    AdFormat format;
    std::string unitId;
    double at;  // unscaled run time
  };
  // Far more than a test makes between two looks, and a bounded hundred kilobytes in a headless
  // run of any length, where requests that find no fill go on all the time.
  static constexpr size_t kRequestsKept = 1024;
  // The last kRequestsKept load requests, in order (banners included).
  std::vector<Request> requests() const;
  int initializations() const;

  // The frame boundary: handed-off work of the SDK is in the engine's main-thread queue, run
  // later in this frame.
  void BeginFrame() override;
  // Delivers what is due by `now` (unscaled seconds) and waits for it: BeginFrame's work, for
  // tests that step the SDK by hand.
  void DeliverUntil(double now);

 private:
  friend class InterstitialAd;
  friend class RewardedAd;
  friend class RewardedInterstitialAd;
  friend class AppOpenAd;
  friend class BannerView;
  friend class FullScreenAd;

  Engine& engine_;
  AdEventExecutor executor_;
  std::shared_ptr<AdsCore> core_;
  bool hold_ = false;
};

}  // namespace engine
