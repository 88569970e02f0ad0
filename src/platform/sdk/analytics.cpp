#include "platform/sdk/analytics.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/threads.h"

namespace engine {

namespace {

// A continuation is the caller's code on a thread of ours: what it throws is reported, and
// ends neither the thread nor the program.
void RunGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    Log::Error(std::string("analytics: a continuation failed: ") + e.what());
  } catch (...) {
    Log::Error("analytics: a continuation failed");
  }
}

}  // namespace

std::string DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Missing:
      return "Missing";
    case DependencyStatus::Disabled:
      return "Disabled";
    case DependencyStatus::Outdated:
      return "Outdated";
    case DependencyStatus::Updating:
      return "Updating";
    case DependencyStatus::Invalid:
      return "Invalid";
    case DependencyStatus::Other:
      return "Other";
  }
  return std::to_string(static_cast<int>(status));
}

struct Analytics::Core {
  std::mutex mutex;
  std::condition_variable changed;
  DependencyStatus status = DependencyStatus::Available;
  bool held = false;
  bool closed = false;
  // Spawned threads whose work has not finished, held checks included; WaitUntilIdle waits for
  // zero.
  int busy = 0;
  int started = 0;
  bool collection = false;
  std::thread::id switchedBy;
  // Finished threads stay here too, until the destructor joins them.
  std::vector<std::thread> threads;

  // Runs `work` on a thread of its own; once the SDK is shut down, nothing runs any more. A
  // build without threads runs it here and now, and its checks cannot be held.
  void Spawn(std::function<void()> work) {
    if (!kHasThreads) {
      {
        std::lock_guard lock(mutex);
        if (closed) return;
      }
      RunGuarded(work);
      return;
    }
    std::lock_guard lock(mutex);
    if (closed) return;
    ++busy;
    threads.emplace_back([this, work = std::move(work)]() mutable {
      RunGuarded(work);
      work = nullptr;
      std::lock_guard done(mutex);
      --busy;
      changed.notify_all();
    });
  }
};

struct Analytics::PendingCheck::State {
  std::shared_ptr<Core> core;
  std::mutex mutex;
  std::optional<DependencyStatus> answer;
  std::vector<Continuation> waiting;

  // On the check's thread: the answer is in, and whoever waits for it hears it here.
  void Answer(DependencyStatus status) {
    std::vector<Continuation> due;
    {
      std::lock_guard lock(mutex);
      answer = status;
      // Storing the answer and taking the list under one lock means a continuation is either in
      // this batch or finds the answer in ContinueWith, never both or neither. The calls come
      // after the lock, so a continuation may call ContinueWith on the same check.
      due.swap(waiting);
    }
    for (const Continuation& c : due) RunGuarded([&] { c(status); });
  }
};

void Analytics::PendingCheck::ContinueWith(Continuation continuation) {
  std::unique_lock lock(state_->mutex);
  if (!state_->answer) {
    state_->waiting.push_back(std::move(continuation));
    return;
  }
  const DependencyStatus answer = *state_->answer;
  // The answer is copied and the lock dropped first, so this mutex is never held while Spawn takes
  // the Core's.
  lock.unlock();
  state_->core->Spawn([continuation = std::move(continuation), answer] { continuation(answer); });
}

Analytics::Analytics() : core_(std::make_shared<Core>()) {}

Analytics::~Analytics() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(core_->mutex);
    core_->closed = true;
    core_->held = false;
    core_->changed.notify_all();
    // Closed, so no thread is added any more; the ones there may still be running.
    threads.swap(core_->threads);
  }
  // Joined without the mutex, which the threads need in order to finish. The destructor must not
  // run on one of these threads, as it would join itself.
  for (std::thread& t : threads) t.join();
}

Analytics::PendingCheck Analytics::CheckAndFixDependenciesAsync() {
  auto state = std::make_shared<PendingCheck::State>();
  state->core = core_;
  DependencyStatus answer;
  {
    std::lock_guard lock(core_->mutex);
    ++core_->started;
    answer = core_->status;
  }
  core_->Spawn([core = core_.get(), state, answer] {
    {
      std::unique_lock lock(core->mutex);
      core->changed.wait(lock, [core] { return !kHasThreads || !core->held; });
    }
    state->Answer(answer);
  });
  return PendingCheck(state);
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
  std::lock_guard lock(core_->mutex);
  core_->collection = enabled;
  core_->switchedBy = std::this_thread::get_id();
}

bool Analytics::collectionEnabled() const {
  std::lock_guard lock(core_->mutex);
  return core_->collection;
}

std::thread::id Analytics::collectionSwitchedBy() const {
  std::lock_guard lock(core_->mutex);
  return core_->switchedBy;
}

int Analytics::checksStarted() const {
  std::lock_guard lock(core_->mutex);
  return core_->started;
}

void Analytics::SetDependencyStatus(DependencyStatus status) {
  std::lock_guard lock(core_->mutex);
  core_->status = status;
}

void Analytics::HoldChecks() {
  std::lock_guard lock(core_->mutex);
  core_->held = true;
}

void Analytics::ReleaseChecks() {
  std::lock_guard lock(core_->mutex);
  core_->held = false;
  core_->changed.notify_all();
}

void Analytics::WaitUntilIdle() {
  std::unique_lock lock(core_->mutex);
  // Must not be called from a continuation: its own thread counts as busy, so the wait would not
  // end.
  core_->changed.wait(lock, [this] { return core_->busy == 0; });
}

}  // namespace engine
