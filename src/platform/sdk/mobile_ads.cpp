/*
 * Plays an ad SDK against the run's own clock. Calls from the game only change flags or queue work
 * in the shared AdsCore, under its mutex. At the next frame boundary DeliverUntil opens a waiting
 * ad, applies clicks, then either a skip or the reward and close, and queues the matching events
 * on the SDK thread for the current time. It then lets go of the mutex, has those events run, and
 * last tells the engine to pause or resume.
 */
#include "platform/sdk/mobile_ads.h"

#include "platform/core/engine.h"
#include "platform/sdk/ads_core.h"

namespace engine {

namespace {

constexpr const char* kMainAdapter = "rimshot.sdk.MobileAds";
constexpr const char* kSecondAdapter = "rimshot.sdk.mediation.PartnerNetworkAdapter";

AdapterStatus StatusOf(bool ready) {
  if (ready) return {AdapterState::Ready, "Ready"};
  return {AdapterState::NotReady, "Timeout"};
}

}  // namespace

MobileAds::MobileAds(Engine& engine, AdsSettings settings)
    : engine_(engine), executor_(engine.mainThread()), core_(std::make_shared<AdsCore>()) {
  core_->draws.seed(settings.seed);
  core_->settings = std::move(settings);
  // Work scheduled before the first frame boundary is due relative to the run's current time, not
  // to zero.
  core_->now = engine.time().unscaledTime;
}

// Ads hold core_ too and may outlive this object, so the thread is stopped here and not left to
// the end of AdsCore.
MobileAds::~MobileAds() {
  core_->thread.Stop();
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  std::lock_guard lock(core_->mutex);
  ++core_->initializations;
  InitializationStatus status({{kMainAdapter, StatusOf(core_->settings.mainAdapterReady)},
                               {kSecondAdapter, StatusOf(core_->settings.secondAdapterReady)}});
  // The status is fixed now, so a later Configure does not change it. With now at 10.0 and
  // initSeconds at 0.5, the answer comes at the first frame boundary at or past 10.5.
  core_->thread.At(core_->now + core_->settings.initSeconds,
                   [status = std::move(status), onComplete = std::move(onComplete)] {
                     if (onComplete) onComplete(status);
                   });
}

std::optional<MobileAds::ShowingAd> MobileAds::showing() const {
  std::lock_guard lock(core_->mutex);
  if (!core_->showing) return std::nullopt;
  const bool rewarded = core_->showing->format == AdFormat::Rewarded ||
                        core_->showing->format == AdFormat::RewardedInterstitial;
  return ShowingAd{core_->showing->format,
                   core_->showing->unitId,
                   core_->now - core_->openedAt,
                   rewarded ? core_->settings.rewardedSeconds : core_->settings.interstitialSeconds,
                   core_->rewardGiven,
                   hold_ || !core_->settings.closeByItself};
}

void MobileAds::CloseAd() {
  std::lock_guard lock(core_->mutex);
  // A request with no ad showing or waiting is dropped, so it cannot close a later one. A kept one
  // stays set until the countdown has passed.
  if (core_->showing || core_->toOpen) core_->closeAsked = true;
}

void MobileAds::SkipAd() {
  std::lock_guard lock(core_->mutex);
  if (core_->showing || core_->toOpen) core_->skipAsked = true;
}

void MobileAds::ClickAd() {
  std::lock_guard lock(core_->mutex);
  if (core_->showing) ++core_->clicksAsked;
}

std::vector<MobileAds::ShownBanner> MobileAds::shownBanners() const {
  std::lock_guard lock(core_->mutex);
  std::vector<ShownBanner> shown;
  for (const std::weak_ptr<BannerState>& weak : core_->banners)
    if (const std::shared_ptr<BannerState> banner = weak.lock(); banner && banner->visible)
      shown.push_back({banner->id, banner->unitId, banner->size, banner->position, banner->loaded});
  return shown;
}

void MobileAds::ClickBanner(int id) {
  std::lock_guard lock(core_->mutex);
  for (const std::weak_ptr<BannerState>& weak : core_->banners) {
    const std::shared_ptr<BannerState> banner = weak.lock();
    if (!banner || banner->id != id) continue;
    if (banner->visible && banner->loaded && !banner->destroyed)
      core_->thread.At(core_->now, [weak = std::weak_ptr<AdsCore>(core_), banner] {
        // The core owns the thread and its queue, so a strong pointer in queued work would keep
        // the core alive through itself.
        const std::shared_ptr<AdsCore> core = weak.lock();
        if (!core) return;
        {
          // The game may destroy the view between the tap and this moment. The lock ends before
          // the events, whose handlers may call back into MobileAds and take it again.
          std::lock_guard lock(core->mutex);
          if (banner->destroyed) return;
        }
        banner->clicked.Raise();
        banner->opened.Raise();
        banner->closed.Raise();
      });
    return;
  }
}

void MobileAds::SetNetworkCheck(std::function<bool()> online) {
  std::lock_guard lock(core_->mutex);
  core_->online = std::move(online);
}

const AdsSettings& MobileAds::settings() const {
  return core_->settings;
}

void MobileAds::Configure(AdsSettings settings) {
  std::lock_guard lock(core_->mutex);
  core_->draws.seed(settings.seed);
  core_->ruleCursor.clear();
  core_->settings = std::move(settings);
}

std::vector<MobileAds::Request> MobileAds::requests() const {
  std::lock_guard lock(core_->mutex);
  return {core_->requests.begin(), core_->requests.end()};
}

int MobileAds::initializations() const {
  std::lock_guard lock(core_->mutex);
  return core_->initializations;
}

void MobileAds::BeginFrame() {
  DeliverUntil(engine_.time().unscaledTime);
}

void MobileAds::DeliverUntil(double now) {
  bool paused = false;
  bool resumed = false;
  {
    std::lock_guard lock(core_->mutex);
    AdsCore& core = *core_;
    core.now = now;
    SdkThread& sdk = core.thread;
    if (core.toOpen && !core.showing) {
      core.showing = std::move(core.toOpen);
      core.openedAt = now;
      core.rewardGiven = false;
      paused = true;
      sdk.At(now, [ad = core.showing] {
        ad->opened.Raise();
        ad->impression.Raise();
        ad->paid.Raise(AdValue{"USD", 1000});
      });
    }
    if (core.showing) {
      const std::shared_ptr<FullScreenAdState> ad = core.showing;
      for (; core.clicksAsked > 0; --core.clicksAsked) sdk.At(now, [ad] { ad->clicked.Raise(); });
      const bool rewarded =
          ad->format == AdFormat::Rewarded || ad->format == AdFormat::RewardedInterstitial;
      const double up = now - core.openedAt;
      const double countdown =
          rewarded ? core.settings.rewardedSeconds : core.settings.interstitialSeconds;
      // Comes before the countdown test, so a skip in the very frame the countdown ends still
      // gives no reward. A pending close is cleared with it and cannot hit the next ad.
      if (core.skipAsked) {
        core.showing = nullptr;
        core.skipAsked = core.closeAsked = false;
        resumed = true;
        sdk.At(now, [ad] { ad->closed.Raise(); });
      } else if (up >= countdown) {
        // Queued before closed, so the game hears of the reward first; rewardGiven keeps a held ad
        // from paying again at later frames.
        if (rewarded && !core.rewardGiven) {
          core.rewardGiven = true;
          sdk.At(now, [ad] {
            if (ad->onReward) ad->onReward(Reward{});
          });
        }
        if (core.closeAsked || (core.settings.closeByItself && !hold_)) {
          core.showing = nullptr;
          core.closeAsked = false;
          resumed = true;
          sdk.At(now, [ad] { ad->closed.Raise(); });
        }
      }
    }
  }
  // Not under the core lock: with a threaded SDK this waits for callbacks, and the one from
  // ClickBanner takes that lock, so holding it would deadlock.
  core_->thread.DeliverUntil(now);
  // Both can be set in one call, when an ad with a zero countdown closes in the frame it opens;
  // pause then goes before resume.
  if (paused) engine_.SendAppPause(true);
  if (resumed) engine_.SendAppPause(false);
}

}  // namespace engine
