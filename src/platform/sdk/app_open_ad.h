#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/full_screen_ad.h"

namespace engine {

// An app-open ad, shown as the application comes back to the foreground.
class AppOpenAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)>;
  static void Load(MobileAds& ads, const std::string& unitId, ScreenOrientation orientation,
                   const AdRequest& request, LoadCallback callback);
  void Show();

  AppOpenAd(std::shared_ptr<AdsCore> core, std::shared_ptr<FullScreenAdState> state)
      : FullScreenAd(std::move(core), std::move(state)) {}
};

}  // namespace engine
