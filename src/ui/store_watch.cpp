/*
 * Compares the store's refusal count with the last one told, then steers one timed retry by the
 * refusal text that still stands.
 */
#include "ui/store_watch.h"

#include "platform/core/log.h"
#include "ui/store_refused_notice.h"

engine::Status StoreWatch::AfterFrame() {
  if (store_.refusals() != told_) {
    told_ = store_.refusals();
    TellThePlayer();
  }
  if (store_.refusal().empty()) {
    retryAt_.reset();
    return {};
  }
  const double now = engine_.time().unscaledTime;
  // The first refused frame only sets the deadline: refused at 10 s, the store is tried from 13 s
  // on.
  if (!retryAt_) {
    retryAt_ = now + kRetrySeconds;
    engine::Log::Error("Preference store " + store_.path().string() +
                       " turned a write down: the player is told, and the store is tried again");
    return {};
  }
  if (now < *retryAt_) return {};
  if (store_.TryWriting()) {
    retryAt_.reset();
    engine::Log::Info("Preference store " + store_.path().string() + " takes writes again");
    return {};
  }
  return engine::Fail("Preference store " + store_.path().string() + " refuses writes (" +
                      store_.refusal() + "); ending the run, so that nothing more goes unsaved");
}

// Stops at the first notice in the object list; a scene without one shows nothing.
void StoreWatch::TellThePlayer() const {
  for (const auto& object : engine_.objects()) {
    if (StoreRefusedNotice* notice = object->GetComponent<StoreRefusedNotice>()) {
      notice->Show();
      return;
    }
  }
}
