#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ad_event.h"
#include "platform/sdk/ad_types.h"

namespace engine {

struct AdsCore;
struct FullScreenAdState;
class MobileAds;

// What every full-screen ad offers: its events (raised on the SDK thread), whether it can be
// shown, and Destroy. An ad shows once; a shown or destroyed ad cannot be shown again.
class FullScreenAd {
 public:
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;
  virtual ~FullScreenAd();

  bool CanShowAd() const;
  void Destroy();
  const std::string& unitId() const;

 protected:
  FullScreenAd(std::shared_ptr<AdsCore> core, std::shared_ptr<FullScreenAdState> state);
  void ShowWith(std::function<void(Reward)> onReward);
  static std::shared_ptr<AdsCore> CoreOf(MobileAds& ads);
  std::shared_ptr<AdsCore> core_;
  std::shared_ptr<FullScreenAdState> state_;

 public:
  AdEvent<>& OnAdFullScreenContentOpened;
  AdEvent<>& OnAdFullScreenContentClosed;
  AdEvent<AdError>& OnAdFullScreenContentFailed;
  AdEvent<>& OnAdClicked;
  AdEvent<>& OnAdImpressionRecorded;
  AdEvent<AdValue>& OnAdPaid;
};

}  // namespace engine
