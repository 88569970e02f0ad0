#pragma once

#include <functional>

#include "ads/mediation_handler.h"

namespace engine {
class Engine;
}  // namespace engine

// How every caller reaches the ad service: searched for in the loaded scenes at each use (the
// first active MediationHandler), never kept, so an ad manager that comes or goes is seen at
// once. With none, the ad step is skipped. Ad steps run under a catch-all: whatever fails
// inside one is dropped without a word, so ads can never break a screen.
class AdService {
 public:
  static MediationHandler* Find(const engine::Engine& engine);
  // Runs `step` on the ad service, if there is one.
  static void Use(const engine::Engine& engine,
                  const std::function<void(MediationHandler&)>& step) noexcept;
  // Runs `step`, dropping whatever it throws.
  static void Guarded(const std::function<void()>& step) noexcept;
  // The interstitial step of the screens that show one: show it when it is ready, else ask for
  // one.
  static void ShowOrLoadInterstitial(const engine::Engine& engine) noexcept;
};
