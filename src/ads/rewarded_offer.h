#pragma once

#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// On a watch-video control: offers the video only while it can be honoured. While the offer is
// on screen it asks the ad service for a rewarded video ahead of time (again every
// `retrySeconds` of run time while none is ready), and greys the control on its object, with a
// short reason in `reason`, while the device is offline, consent has not been given, or no video
// is ready. The texts are the scene's.
class RewardedOffer : public engine::Behaviour<RewardedOffer> {
 public:
  static void Reflect(engine::TypeBuilder<RewardedOffer>& t);

  enum class State { Ready, Offline, NoConsent, NoVideo };

  engine::Ref<engine::Text> reason;
  std::string offlineText;
  std::string noConsentText;
  std::string noVideoText;
  float retrySeconds = 5;

  // Whether a rewarded video can be shown now, and if not, why.
  static State Check(const engine::Engine& engine);
  // Shows the rewarded video when one can be shown; `reward` then runs once for each reward the
  // ad reports, never for one that reports none. False when nothing was shown.
  static bool Watch(const engine::Engine& engine, std::function<void()> reward);

  State state() const { return state_; }

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Refresh();
  void RequestVideo();

  State state_ = State::NoVideo;
  double requestedAt_ = 0;
};
