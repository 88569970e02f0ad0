#include "platform/core/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>

#include "platform/core/log.h"
#include "platform/core/threads.h"

namespace engine {

namespace {

// What work throws is logged and dropped.
void RunLogged(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    Log::Error(std::string("worker: ") + e.what());
  } catch (...) {
    Log::Error("worker: work failed");
  }
}

}  // namespace

WorkerPool::WorkerPool(int maxThreads, std::chrono::milliseconds linger)
    : maxThreads_(std::max(maxThreads, 0)), linger_(linger) {}

WorkerPool::~WorkerPool() {
  std::vector<std::unique_ptr<Worker>> workers;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // What has not begun is dropped: everything posted here is made again when it is wanted.
    queue_.clear();
    wake_.notify_all();
    workers.swap(workers_);
  }
  for (auto& w : workers) w->thread.join();
}

int WorkerPool::DefaultThreads() {
  if (!kHasThreads) return 0;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, 4);
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool;
  return pool;
}

int WorkerPool::threads() const {
  std::lock_guard lock(mutex_);
  return running_;
}

void WorkerPool::Post(std::function<void()> work) {
  if (maxThreads_ == 0) {
    RunLogged(work);
    return;
  }
  Enqueue(std::move(work), false);
}

void WorkerPool::ForEach(size_t count, const std::function<void(size_t)>& each) {
  struct Shared {
    std::atomic<size_t> next = 0;
    size_t done = 0;
    std::mutex mutex;
    std::condition_variable finished;
  };
  auto shared = std::make_shared<Shared>();
  // Calls are claimed one at a time; a helper that starts once all are claimed does nothing,
  // so `each` is never called after this returns.
  auto work = [shared, count, &each] {
    for (size_t i; (i = shared->next++) < count;) {
      each(i);
      std::lock_guard lock(shared->mutex);
      if (++shared->done == count) shared->finished.notify_all();
    }
  };
  // The caller is one of those that may run at once; a pool of none has the caller alone.
  const size_t most = std::min(count, static_cast<size_t>(maxThreads_));
  const size_t helpers = most > 0 ? most - 1 : 0;
  for (size_t h = 0; h < helpers; ++h) Enqueue(work, true);
  work();
  std::unique_lock lock(shared->mutex);
  shared->finished.wait(lock, [&] { return shared->done == count; });
}

void WorkerPool::Enqueue(std::function<void()> work, bool first) {
  std::lock_guard lock(mutex_);
  // Work begun before the end may post more (ForEach's helpers): ending, the pool takes none,
  // for a thread started now would outlive the join. ForEach's caller then does every part.
  if (stopping_) return;
  if (first) {
    queue_.push_front(std::move(work));
  } else {
    queue_.push_back(std::move(work));
  }
  // A waiting thread takes the work; one more starts when every waiting one has some already.
  if (idle_ > 0) wake_.notify_one();
  if (idle_ >= static_cast<int>(queue_.size())) return;
  if (running_ >= maxThreads_) return;
  // Threads that ended have nothing left to do but be joined.
  std::erase_if(workers_, [](const std::unique_ptr<Worker>& w) {
    if (!w->done) return false;
    w->thread.join();
    return true;
  });
  auto worker = std::make_unique<Worker>();
  Worker& self = *worker;
  ++running_;
  worker->thread = std::thread([this, &self] { Serve(self); });
  workers_.push_back(std::move(worker));
}

void WorkerPool::Serve(Worker& self) {
  std::unique_lock lock(mutex_);
  while (true) {
    if (!queue_.empty()) {
      std::function<void()> work = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      RunLogged(work);
      work = nullptr;
      lock.lock();
      continue;
    }
    if (stopping_) break;
    ++idle_;
    const bool woken = wake_.wait_for(lock, linger_, [&] { return stopping_ || !queue_.empty(); });
    --idle_;
    if (!woken) break;
  }
  --running_;
  self.done = true;
}

}  // namespace engine
