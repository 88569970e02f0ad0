/*
 * Runs ad steps for callers that must not depend on an ad manager being there: it looks up the
 * handler, then calls the step under a catch-all.
 */
#include "ads/ad_service.h"

#include "platform/core/engine.h"

MediationHandler* AdService::Find(const engine::Engine& engine) {
  return engine.FindFirstActive<MediationHandler>();
}

void AdService::Use(const engine::Engine& engine,
                    const std::function<void(MediationHandler&)>& step) noexcept {
  // The lookup is inside the guard as well, so a throw from Find is dropped too.
  Guarded([&] {
    if (MediationHandler* ads = Find(engine)) step(*ads);
  });
}

void AdService::Guarded(const std::function<void()>& step) noexcept {
  try {
    step();
  } catch (...) {
    // An ad that fails costs the player nothing, not even a line.
  }
}

void AdService::ShowOrLoadInterstitial(const engine::Engine& engine) noexcept {
  Use(engine, [](MediationHandler& ads) {
    if (ads.IsInterstitialAdReady()) {
      ads.ShowInterstitial();
    } else {
      ads.LoadInterstitial();
    }
  });
}
