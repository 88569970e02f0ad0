/*
 * Works out whether a rewarded video can be offered and keeps a control in step with the answer.
 * Check is the one test behind everything: Watch repeats it at the moment of the press,
 * RequestVideo asks for a load only when a video is all that is missing, and Refresh turns the
 * result into the button state and the reason text.
 */
#include "ads/rewarded_offer.h"

#include <utility>

#include "ads/ad_service.h"
#include "platform/device/device.h"
#include "platform/scene/component_registry.h"
#include "platform/sdk/consent_information.h"
#include "platform/ui/button.h"

// The first obstacle found is the one reported, so a device that is offline and lacks consent
// gives Offline. A missing device service counts as online, but a missing consent service counts
// as no consent.
RewardedOffer::State RewardedOffer::Check(const engine::Engine& engine) {
  const auto* device = engine.Service<engine::Device>();
  if (device && !device->online()) return State::Offline;
  const auto* consent = engine.Service<engine::ConsentInformation>();
  if (!consent || !consent->CanRequestAds()) return State::NoConsent;
  bool ready = false;
  AdService::Use(engine, [&](MediationHandler& ads) { ready = ads.IsRewardedAdReady(); });
  return ready ? State::Ready : State::NoVideo;
}

bool RewardedOffer::Watch(const engine::Engine& engine, std::function<void()> reward) {
  if (Check(engine) != State::Ready) return false;
  bool shown = false;
  AdService::Use(engine, [&](MediationHandler& ads) {
    ads.ShowRewardedVideo(std::move(reward));
    shown = true;
  });
  return shown;
}

void RewardedOffer::OnEnable() {
  RequestVideo();
  Refresh();
}

void RewardedOffer::OnFrame() {
  // Run time, not game time: the revive offer runs in slow motion.
  if (state_ != State::Ready && engine().time().unscaledTime - requestedAt_ >= retrySeconds)
    RequestVideo();
  Refresh();
}

void RewardedOffer::RequestVideo() {
  // Stamped before the check, so an attempt that asks for nothing also waits out the interval:
  // with retrySeconds at 5, an attempt at 12.0 allows the next from 17.0.
  requestedAt_ = engine().time().unscaledTime;
  if (Check(engine()) == State::NoVideo)
    AdService::Use(engine(), [](MediationHandler& ads) { ads.LoadRewardedVideo(); });
}

void RewardedOffer::Refresh() {
  state_ = Check(engine());
  if (auto* button = gameObject().GetComponent<engine::Button>())
    button->interactable = state_ == State::Ready;
  if (!reason) return;
  switch (state_) {
    case State::Ready:
      reason->text.clear();
      break;
    case State::Offline:
      reason->text = offlineText;
      break;
    case State::NoConsent:
      reason->text = noConsentText;
      break;
    case State::NoVideo:
      reason->text = noVideoText;
      break;
  }
}

void RewardedOffer::Reflect(engine::TypeBuilder<RewardedOffer>& t) {
  t.Field("reason", &RewardedOffer::reason)
      .Field("offlineText", &RewardedOffer::offlineText)
      .Field("noConsentText", &RewardedOffer::noConsentText)
      .Field("noVideoText", &RewardedOffer::noVideoText)
      .Field("retrySeconds", &RewardedOffer::retrySeconds);
}
