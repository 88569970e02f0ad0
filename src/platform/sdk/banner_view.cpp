/*
 * Implements banner views over a state object that the view shares with the work it queues on the
 * SDK thread. LoadAd settles the outcome at once and queues the answer, which later updates the
 * state and raises the events. The core's mutex guards the flags and the position that both
 * threads use.
 */
#include "platform/sdk/banner_view.h"

#include "platform/sdk/ads_core.h"

namespace engine {

namespace {

std::shared_ptr<BannerState> NewBanner(const std::string& unitId, AdSize size,
                                       AdPosition position) {
  auto state = std::make_shared<BannerState>();
  state->unitId = unitId;
  state->size = size;
  state->format = size == AdSize::MediumRectangle() ? AdFormat::MediumRectangle : AdFormat::Banner;
  state->position = position;
  return state;
}

}  // namespace

// The event references bind to members of the state, so state_ has to be initialised before them;
// that order comes from the declarations in the class.
BannerView::BannerView(MobileAds& ads, const std::string& unitId, AdSize size, AdPosition position)
    : core_(ads.core_),
      state_(NewBanner(unitId, size, position)),
      OnBannerAdLoaded(state_->loadedEvent),
      OnBannerAdLoadFailed(state_->loadFailed),
      OnAdFullScreenContentOpened(state_->opened),
      OnAdFullScreenContentClosed(state_->closed),
      OnAdClicked(state_->clicked),
      OnAdImpressionRecorded(state_->impression),
      OnAdPaid(state_->paid) {
  std::lock_guard lock(core_->mutex);
  state_->id = ++core_->bannersMade;
  // The core holds banners weakly, so its list keeps none alive; sweeping here stops expired
  // entries from piling up as views are made.
  std::erase_if(core_->banners, [](const std::weak_ptr<BannerState>& b) { return b.expired(); });
  core_->banners.push_back(state_);
}

BannerView::~BannerView() = default;

void BannerView::LoadAd(const AdRequest&) {
  std::lock_guard lock(core_->mutex);
  if (state_->destroyed) return;
  const AdOutcome outcome = core_->TakeOutcome(state_->format, state_->unitId);
  // With the core at 10 and a latency of 0.5, the answer is due at 10.5. The task holds the core
  // weakly because the core owns the thread that runs it, but holds the banner state strongly, so
  // the state outlasts the view until the answer.
  core_->thread.At(core_->LoadDue(),
                   [weak = std::weak_ptr<AdsCore>(core_), banner = state_, outcome] {
                     std::shared_ptr<AdsCore> core = weak.lock();
                     if (!core) return;
                     {
                       std::lock_guard lock(core->mutex);
                       if (banner->destroyed) return;
                       banner->loaded = Fills(outcome);
                       banner->failed = !banner->loaded;
                     }
                     // Events are raised after the lock is released: a handler may call the view's
                     // methods, which take the same non-recursive mutex and would otherwise
                     // deadlock.
                     if (Fills(outcome)) {
                       banner->loadedEvent.Raise();
                       banner->impression.Raise();
                     } else {
                       banner->loadFailed.Raise(LoadErrorFor(outcome));
                     }
                   });
}

void BannerView::Show() {
  std::lock_guard lock(core_->mutex);
  // A destroyed view stays hidden, which is why Show checks the flag and Hide has no need to.
  if (!state_->destroyed) state_->visible = true;
}

void BannerView::Hide() {
  std::lock_guard lock(core_->mutex);
  state_->visible = false;
}

void BannerView::SetPosition(AdPosition position) {
  std::lock_guard lock(core_->mutex);
  state_->position = position;
}

void BannerView::Destroy() {
  std::lock_guard lock(core_->mutex);
  // From here on LoadAd returns before recording a request, and a queued answer that finds the
  // flag set leaves the state alone.
  state_->destroyed = true;
  state_->visible = false;
}

// Takes no lock, as the unit and size are set before the state is shared and the view does not
// change them afterwards.
const std::string& BannerView::unitId() const {
  return state_->unitId;
}

AdSize BannerView::size() const {
  return state_->size;
}

AdPosition BannerView::position() const {
  std::lock_guard lock(core_->mutex);
  return state_->position;
}

bool BannerView::visible() const {
  std::lock_guard lock(core_->mutex);
  return state_->visible;
}

bool BannerView::loaded() const {
  std::lock_guard lock(core_->mutex);
  return state_->loaded;
}

bool BannerView::loadFailed() const {
  std::lock_guard lock(core_->mutex);
  return state_->failed;
}

bool BannerView::destroyed() const {
  std::lock_guard lock(core_->mutex);
  return state_->destroyed;
}

}  // namespace engine
