#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/threads.h"

namespace engine {

// The thread of a stand-in SDK. Work is scheduled for a moment of the run's unscaled time and
// runs on this thread, in order of time and then of scheduling, when the game thread reaches a
// frame boundary past it: DeliverUntil runs all that is due (and what that schedules due by
// then) and waits for it, so runs repeat exactly. Unthreaded (the default in a build without
// threads, kHasThreads), DeliverUntil runs that work itself, in the same order at the same
// frame boundaries.
class SdkThread {
 public:
  explicit SdkThread(bool threaded = kHasThreads);
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;
  ~SdkThread() { Stop(); }

  // Stops the thread; work still waiting never runs. Idempotent.
  void Stop();

  // Any thread.
  void At(double due, std::function<void()> work);
  // The game thread, never this one.
  void DeliverUntil(double now);

 private:
  void Run();
  // Runs the work due by `until`, in order, with `lock` held between pieces.
  void RunDue(std::unique_lock<std::mutex>& lock, double until);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::pair<double, uint64_t>, std::function<void()>> due_;
  uint64_t sequence_ = 0;
  double until_ = 0;
  uint64_t asked_ = 0;
  uint64_t answered_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
