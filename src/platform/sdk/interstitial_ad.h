#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/full_screen_ad.h"

namespace engine {

class InterstitialAd : public FullScreenAd {
 public:
  // Exactly one of the two arguments is set; the callback runs on the SDK thread.
  using LoadCallback =
      std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;
  static void Load(MobileAds& ads, const std::string& unitId, const AdRequest& request,
                   LoadCallback callback);
  void Show();

  InterstitialAd(std::shared_ptr<AdsCore> core, std::shared_ptr<FullScreenAdState> state)
      : FullScreenAd(std::move(core), std::move(state)) {}
};

}  // namespace engine
