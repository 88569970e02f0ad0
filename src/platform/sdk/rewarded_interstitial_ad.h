#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/full_screen_ad.h"

namespace engine {

// A rewarded interstitial: shown between screens without being asked for, with a reward.
class RewardedInterstitialAd : public FullScreenAd {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<LoadAdError>)>;
  static void Load(MobileAds& ads, const std::string& unitId, const AdRequest& request,
                   LoadCallback callback);
  void Show(std::function<void(Reward)> userRewardEarnedCallback);

  RewardedInterstitialAd(std::shared_ptr<AdsCore> core, std::shared_ptr<FullScreenAdState> state)
      : FullScreenAd(std::move(core), std::move(state)) {}
};

}  // namespace engine
