#pragma once

#include <memory>
#include <string>

#include "platform/sdk/ad_event.h"
#include "platform/sdk/ad_position.h"
#include "platform/sdk/ad_types.h"

namespace engine {

struct AdsCore;
struct BannerState;
class MobileAds;

// A banner view: created with its unit, size and position, it loads its ad itself when asked
// and is shown, hidden and moved by the game. A new view is visible; a view shows whether its
// ad has loaded or not. Events are raised on the SDK thread.
class BannerView {
 public:
  BannerView(MobileAds& ads, const std::string& unitId, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;
  ~BannerView();

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void SetPosition(AdPosition position);
  // The view is gone: no more events, never drawn again.
  void Destroy();

  // --- what the stand-in shows
  const std::string& unitId() const;
  AdSize size() const;
  AdPosition position() const;
  bool visible() const;
  bool loaded() const;
  // Its load answered without an ad; a view is loaded once only, so it never gets one.
  bool loadFailed() const;
  bool destroyed() const;

 private:
  std::shared_ptr<AdsCore> core_;
  std::shared_ptr<BannerState> state_;

 public:
  AdEvent<>& OnBannerAdLoaded;
  AdEvent<LoadAdError>& OnBannerAdLoadFailed;
  AdEvent<>& OnAdFullScreenContentOpened;
  AdEvent<>& OnAdFullScreenContentClosed;
  AdEvent<>& OnAdClicked;
  AdEvent<>& OnAdImpressionRecorded;
  AdEvent<AdValue>& OnAdPaid;
};

}  // namespace engine
