#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/full_screen_ad.h"

namespace engine {

// A rewarded video: Show's callback runs on the SDK thread when the player has earned the
// reward, once per reward.
class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;
  static void Load(MobileAds& ads, const std::string& unitId, const AdRequest& request,
                   LoadCallback callback);
  void Show(std::function<void(Reward)> userRewardEarnedCallback);

  RewardedAd(std::shared_ptr<AdsCore> core, std::shared_ptr<FullScreenAdState> state)
      : FullScreenAd(std::move(core), std::move(state)) {}
};

}  // namespace engine
