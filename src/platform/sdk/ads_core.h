#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/core/recent_records.h"
#include "platform/sdk/ad_event.h"
#include "platform/sdk/ad_position.h"
#include "platform/sdk/ad_types.h"
#include "platform/sdk/ads_settings.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/sdk/sdk_thread.h"

namespace engine {

// One loaded full-screen ad. Fields other than the events are guarded by the core's mutex.
struct FullScreenAdState {
  AdFormat format = AdFormat::Interstitial;
  std::string unitId;
  bool failsToShow = false;
  bool shown = false;
  bool destroyed = false;
  std::function<void(Reward)> onReward;

  AdEvent<> opened;
  AdEvent<> closed;
  AdEvent<AdError> failed;
  AdEvent<> clicked;
  AdEvent<> impression;
  AdEvent<AdValue> paid;
};

struct BannerState {
  int id = 0;  // the view's number in the run, from 1
  std::string unitId;
  AdSize size;
  AdFormat format = AdFormat::Banner;
  AdPosition position = AdPosition::Bottom;
  bool visible = true;
  bool loaded = false;
  bool failed = false;  // its load answered without an ad
  bool destroyed = false;

  AdEvent<> loadedEvent;
  AdEvent<LoadAdError> loadFailed;
  AdEvent<> opened;
  AdEvent<> closed;
  AdEvent<> clicked;
  AdEvent<> impression;
  AdEvent<AdValue> paid;
};

// What the advertising SDK's objects share: settings, the request draw, the SDK thread and the
// ad on screen.
struct AdsCore {
  std::mutex mutex;
  AdsSettings settings;
  std::mt19937_64 draws;
  std::map<std::string, size_t> ruleCursor;
  RecentRecords<MobileAds::Request> requests{MobileAds::kRequestsKept};
  int initializations = 0;
  double now = 0;  // the last frame boundary
  double lastInterstitialShown = -std::numeric_limits<double>::infinity();

  // The ad asked to show, then on screen.
  std::shared_ptr<FullScreenAdState> toOpen;
  std::shared_ptr<FullScreenAdState> showing;
  double openedAt = 0;
  bool rewardGiven = false;
  bool closeAsked = false;
  bool skipAsked = false;
  int clicksAsked = 0;
  std::vector<std::weak_ptr<BannerState>> banners;
  int bannersMade = 0;
  std::function<bool()> online;

  SdkThread thread;  // last: stopped first, while the rest still stands

  // Records the request and draws its outcome. Called with the mutex held.
  AdOutcome TakeOutcome(AdFormat format, const std::string& unitId);
  double LoadDue() const { return now + settings.latencySeconds; }
};

// The outcome gives the request an ad (one that may still fail to show).
inline bool Fills(AdOutcome outcome) {
  return outcome == AdOutcome::Fill || outcome == AdOutcome::ShowFailure;
}

// The error a load that did not fill answers with.
LoadAdError LoadErrorFor(AdOutcome outcome);

}  // namespace engine
