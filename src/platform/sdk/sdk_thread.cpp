#include "platform/sdk/sdk_thread.h"

#include <exception>
#include <string>

#include "platform/core/log.h"

namespace engine {

SdkThread::SdkThread(bool threaded) {
  if (threaded) thread_ = std::thread([this] { Run(); });
}

void SdkThread::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (!thread_.joinable()) return;
  changed_.notify_all();
  thread_.join();
}

void SdkThread::At(double due, std::function<void()> work) {
  std::lock_guard lock(mutex_);
  due_.emplace(std::make_pair(due, sequence_++), std::move(work));
}

void SdkThread::DeliverUntil(double now) {
  std::unique_lock lock(mutex_);
  // Between deliveries the thread is idle, so with nothing due a round trip to it would only
  // cost two context switches a frame.
  if (due_.empty() || due_.begin()->first.first > now) return;
  if (!thread_.joinable()) {
    if (!stopping_) RunDue(lock, now);
    return;
  }
  until_ = now;
  const uint64_t ask = ++asked_;
  changed_.notify_all();
  changed_.wait(lock, [&] { return answered_ >= ask || stopping_; });
}

void SdkThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || answered_ < asked_; });
    if (stopping_) return;
    const uint64_t ask = asked_;
    RunDue(lock, until_);
    answered_ = ask;
    changed_.notify_all();
  }
}

void SdkThread::RunDue(std::unique_lock<std::mutex>& lock, double until) {
  while (!due_.empty() && due_.begin()->first.first <= until) {
    std::function<void()> work = std::move(due_.begin()->second);
    due_.erase(due_.begin());
    lock.unlock();
    // The callbacks are the game's code on our thread: what they throw is reported and ends
    // neither the thread nor the run.
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error(std::string("sdk: a callback failed: ") + e.what());
    } catch (...) {
      Log::Error("sdk: a callback failed");
    }
    work = nullptr;
    lock.lock();
  }
}

}  // namespace engine
