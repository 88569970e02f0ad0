/*
 * Loads and shows the full-screen ad formats through one shared path. Each Load passes its format
 * to LoadFullScreen, which picks the outcome at once and later, on the SDK thread, gives the
 * callback an ad or an error. Each Show ends in ShowWith, which either schedules a failure event
 * or hands the ad's state to the core as the next one to open. An ad can be shown once, and the
 * core's mutex guards its flags.
 */
#include "platform/sdk/full_screen_ad.h"

#include "platform/sdk/ads_core.h"
#include "platform/sdk/app_open_ad.h"
#include "platform/sdk/interstitial_ad.h"
#include "platform/sdk/rewarded_ad.h"
#include "platform/sdk/rewarded_interstitial_ad.h"

namespace engine {

namespace {

template <class Ad>
void LoadFullScreen(std::shared_ptr<AdsCore> core, AdFormat format, const std::string& unitId,
                    std::function<void(std::shared_ptr<Ad>, std::optional<LoadAdError>)> callback) {
  std::lock_guard lock(core->mutex);
  // Taken at the request, so outcomes are used up in the order of the calls, even when there is no
  // callback to tell.
  const AdOutcome outcome = core->TakeOutcome(format, unitId);
  core->thread.At(core->LoadDue(), [weak = std::weak_ptr<AdsCore>(core), format, unitId, outcome,
                                    callback = std::move(callback)] {
    if (!callback) return;
    if (!Fills(outcome)) {
      callback(nullptr, LoadErrorFor(outcome));
      return;
    }
    auto state = std::make_shared<FullScreenAdState>();
    state->format = format;
    state->unitId = unitId;
    // Such an ad loads like any other; the failure appears when ShowWith is called.
    state->failsToShow = outcome == AdOutcome::ShowFailure;
    // The SDK thread runs only while the SDK stands (a strong hold here would keep the SDK
    // alive through its own thread).
    std::shared_ptr<AdsCore> alive = weak.lock();
    if (!alive) return;
    callback(std::make_shared<Ad>(std::move(alive), std::move(state)), std::nullopt);
  });
}

}  // namespace

// The event references bind through the member state_, as the parameter has been moved from by
// then; core_ and state_ therefore have to be initialized before them.
FullScreenAd::FullScreenAd(std::shared_ptr<AdsCore> core, std::shared_ptr<FullScreenAdState> state)
    : core_(std::move(core)),
      state_(std::move(state)),
      OnAdFullScreenContentOpened(state_->opened),
      OnAdFullScreenContentClosed(state_->closed),
      OnAdFullScreenContentFailed(state_->failed),
      OnAdClicked(state_->clicked),
      OnAdImpressionRecorded(state_->impression),
      OnAdPaid(state_->paid) {}

FullScreenAd::~FullScreenAd() = default;

std::shared_ptr<AdsCore> FullScreenAd::CoreOf(MobileAds& ads) {
  return ads.core_;
}

bool FullScreenAd::CanShowAd() const {
  std::lock_guard lock(core_->mutex);
  // Speaks for this ad alone: it is also true while another ad is showing, or for an ad bound to
  // fail, so Show can still end in a failure event.
  return !state_->shown && !state_->destroyed;
}

void FullScreenAd::Destroy() {
  std::lock_guard lock(core_->mutex);
  state_->destroyed = true;
}

const std::string& FullScreenAd::unitId() const {
  return state_->unitId;
}

// The first matching reason is reported, so an ad both shown and destroyed counts as destroyed.
// The reward callback is kept only when the show is accepted.
void FullScreenAd::ShowWith(std::function<void(Reward)> onReward) {
  std::lock_guard lock(core_->mutex);
  AdsCore& core = *core_;
  std::string failure;
  if (state_->destroyed)
    failure = "The ad has been destroyed.";
  else if (state_->shown)
    failure = "The ad has already been shown.";
  else if (core.showing || core.toOpen)
    failure = "Another full-screen ad is showing.";
  else if (state_->failsToShow) {
    // This failure uses the ad up, and a second try reports that it was already shown. Being
    // refused because of another ad leaves it unshown, so it can be tried again later.
    state_->shown = true;
    failure = "The ad could not be shown.";
  }
  if (!failure.empty()) {
    // Scheduled for the current time, so handlers run on the SDK thread and not inside Show. The
    // captured state keeps the event alive even if the ad object is gone.
    core.thread.At(core.now, [ad = state_, failure] {
      ad->failed.Raise(AdError{kAdErrorShow, failure});
    });
    return;
  }
  state_->shown = true;
  state_->onReward = std::move(onReward);
  core.toOpen = state_;
  // A close asked for an earlier ad must not carry over to this one.
  core.closeAsked = false;
  // Counts from the accepted Show, not from the load or the close; a refused show and the rewarded
  // interstitial format leave it alone.
  if (state_->format == AdFormat::Interstitial) core.lastInterstitialShown = core.now;
}

void InterstitialAd::Load(MobileAds& ads, const std::string& unitId, const AdRequest&,
                          LoadCallback callback) {
  LoadFullScreen<InterstitialAd>(CoreOf(ads), AdFormat::Interstitial, unitId, std::move(callback));
}
void InterstitialAd::Show() {
  // This format has no reward, so there is no callback to pass.
  ShowWith(nullptr);
}

void RewardedAd::Load(MobileAds& ads, const std::string& unitId, const AdRequest&,
                      LoadCallback callback) {
  LoadFullScreen<RewardedAd>(CoreOf(ads), AdFormat::Rewarded, unitId, std::move(callback));
}
void RewardedAd::Show(std::function<void(Reward)> userRewardEarnedCallback) {
  ShowWith(std::move(userRewardEarnedCallback));
}

void RewardedInterstitialAd::Load(MobileAds& ads, const std::string& unitId, const AdRequest&,
                                  LoadCallback callback) {
  // Has its own format, so its outcomes are chosen apart from those of interstitial and rewarded
  // ads.
  LoadFullScreen<RewardedInterstitialAd>(CoreOf(ads), AdFormat::RewardedInterstitial, unitId,
                                         std::move(callback));
}
void RewardedInterstitialAd::Show(std::function<void(Reward)> userRewardEarnedCallback) {
  ShowWith(std::move(userRewardEarnedCallback));
}

void AppOpenAd::Load(MobileAds& ads, const std::string& unitId, ScreenOrientation, const AdRequest&,
                     LoadCallback callback) {
  // The orientation and the request have no effect on the outcome or on the ad.
  LoadFullScreen<AppOpenAd>(CoreOf(ads), AdFormat::AppOpen, unitId, std::move(callback));
}
void AppOpenAd::Show() {
  ShowWith(nullptr);
}

}  // namespace engine
