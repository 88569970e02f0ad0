/*
 * Holds delayed calls and coroutines in two vectors and runs the due ones when the frame asks.
 * Cancelling or stopping only marks an entry; a pass erases marked entries once its loop is over,
 * so hooks may cancel, stop or add work while it runs. Owners are held by Ref, so work of a
 * destroyed component is skipped and then removed. Each wait is stored in the coroutine's promise,
 * where RunRoutines reads it to decide whether to resume.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/log.h"

namespace engine {

Scheduler::~Scheduler() {
  for (auto& r : routines_) r.handle.destroy();
}

// --- delayed calls

void Scheduler::Invoke(Component& owner, const std::string& name, float delay, float rate,
                       std::function<void()> call) {
  delayedCalls_.push_back(
      {Ref<Component>(owner), name, time_.time + delay, rate, std::move(call), nextOrder_++});
}

void Scheduler::Cancel(const Component& owner, const std::string* name) {
  for (DelayedCall& d : delayedCalls_)
    if (d.owner.get() == &owner && (!name || d.name == *name)) d.call = nullptr;
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& name) const {
  return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& d) {
    return d.call && d.owner.get() == &owner && d.name == name;
  });
}

void Scheduler::DropCallsOfGone() {
  std::erase_if(delayedCalls_, [](const DelayedCall& d) { return !d.owner; });
}

void Scheduler::RunDelayedCalls() {
  // Calls added while this pass runs wait for the next frame.
  const unsigned long long lastOrder = nextOrder_;
  for (;;) {
    DelayedCall* next = nullptr;
    for (DelayedCall& d : delayedCalls_) {
      if (!d.call || d.order >= lastOrder || !d.owner) continue;
      if (d.due > time_.time + kTimeEpsilon) continue;
      // Earliest due first, ties by lower order: of two calls due at 2.0, order 5 runs before
      // order 7.
      if (!next || d.due < next->due || (d.due == next->due && d.order < next->order)) next = &d;
    }
    if (!next) break;
    // Copied because the call may add calls, which can reallocate the vector, or cancel itself,
    // which clears the stored function.
    std::function<void()> call = next->call;
    Component& owner = *next->owner;
    if (next->rate > 0) {
      // Counts from the due time, not from now: due 1.0 with rate 0.5, run at 1.1, repeats at 1.5.
      next->due += next->rate;
      next->order = nextOrder_++;  // the next repeat is for a later pass
    } else {
      next->call = nullptr;
    }
    GuardHook(owner, "a delayed call", call);
  }
  std::erase_if(delayedCalls_, [](const DelayedCall& d) { return !d.call || !d.owner; });
}

// --- routines

co::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait.kind = RoutineWait::Kind::Seconds;
  wait.until = time->time + w.seconds;
  wait.frame = time->frameCount;
  return {};
}

co::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait.kind = RoutineWait::Kind::Frame;
  wait.frame = time->frameCount;
  return {};
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Error("Routine not started: " + owner.gameObject().Path() + " is inactive");
    return {};
  }
  Routine::Handle h = routine.Release();
  if (!h) return {};
  // Its first stretch is hook code like any other: destruction it asks for waits.
  Lifecycle::Operation operation(lifecycle_);
  // Must be set before the first resume, because await_transform reads the clock through it.
  h.promise().time = &time_;
  const RoutineId id{nextRoutineId_++};
  routines_.push_back({id.value, Ref<Component>(owner), h});
  // Runs synchronously up to its first wait.
  Resume(routines_.back());
  return id;
}

void Scheduler::Resume(RunningRoutine& entry) {
  // The vector may grow while the routine runs, so keep only the id and look it up again.
  const unsigned long long id = entry.id;
  Routine::Handle h = entry.handle;
  entry.running = true;
  h.resume();
  // The entry is still there, since CleanupRoutines keeps those marked running.
  auto it = std::find_if(routines_.begin(), routines_.end(),
                         [&](const RunningRoutine& r) { return r.id == id; });
  it->running = false;
  if (!h.done()) return;
  if (auto error = h.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a routine: ") + e.what());
    }
  }
  it->stopped = true;
}

void Scheduler::Stop(const Component& owner, RoutineId id) {
  for (RunningRoutine& r : routines_)
    if (r.id == id.value && r.owner.get() == &owner) r.stopped = true;
}

void Scheduler::StopAll(const Component& owner) {
  for (RunningRoutine& r : routines_)
    if (r.owner.get() == &owner) r.stopped = true;
}

void Scheduler::RunRoutines() {
  // Routines started during this pass lie past `count` and wait for the next one.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& r = routines_[i];
    if (r.stopped || !r.owner) continue;
    const RoutineWait& w = r.handle.promise().wait;
    // A wait begun in frame 10 ends in frame 11 at the earliest, even one of zero seconds.
    if (time_.frameCount <= w.frame) continue;
    if (w.kind == RoutineWait::Kind::Seconds && time_.time + kTimeEpsilon < w.until) continue;
    Resume(r);
  }
  CleanupRoutines();
}

void Scheduler::CleanupRoutines() {
  std::erase_if(routines_, [](RunningRoutine& r) {
    // A coroutine may be destroyed only while suspended, so a running one stays until a later
    // cleanup.
    if ((r.stopped || !r.owner) && !r.running) {
      r.handle.destroy();
      return true;
    }
    return false;
  });
}

}  // namespace engine
