#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Work handed off the frame path (painting textures, making clips) runs here. Threads start as
// work arrives, never more than `maxThreads`, and end once they have waited `linger` for more
// in vain: a run that has made what it needs keeps no idle thread of ours. Work runs in the
// order posted; what throws is logged and dropped. Work posted must be work that is done again
// where it is wanted if it never ran (a texture painted, a clip made): the pool's end drops
// what has not begun, and what is posted while it ends. A pool of no threads (the build's
// default where it has none, kHasThreads) does each piece of work in Post, on the caller's
// thread, and ForEach's calls one after the other: the same work, done at once.
class WorkerPool {
 public:
  explicit WorkerPool(int maxThreads = DefaultThreads(),
                      std::chrono::milliseconds linger = std::chrono::milliseconds(200));
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  // Drops the work that has not begun, waits for what has, and joins every thread.
  ~WorkerPool();

  void Post(std::function<void()> work);
  // Calls each(0) to each(count - 1) on the calling thread and on the pool's threads at once,
  // ahead of the work waiting, and returns once every call has returned. `each` must not throw.
  void ForEach(size_t count, const std::function<void(size_t)>& each);
  // Threads running now, busy or lingering.
  int threads() const;
  int maxThreads() const { return maxThreads_; }

  // A few less than the cores, at most four: the rasteriser wants the rest. None in a build
  // without threads.
  static int DefaultThreads();
  // The one pool of the process.
  static WorkerPool& Shared();

 private:
  struct Worker {
    std::thread thread;
    bool done = false;
  };
  void Serve(Worker& self);
  void Enqueue(std::function<void()> work, bool first);

  const int maxThreads_;
  const std::chrono::milliseconds linger_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::unique_ptr<Worker>> workers_;
  int running_ = 0;
  int idle_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
