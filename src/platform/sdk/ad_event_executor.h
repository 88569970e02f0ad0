#pragma once

#include <functional>

#include "platform/core/main_thread_queue.h"

namespace engine {

// The advertising SDK's hand-off to the game thread: an ad-event handler, called on an SDK
// thread, wraps its work in an action and gives it here; the action runs on the game thread
// during the next frame. Safe to call from any thread.
class AdEventExecutor {
 public:
  explicit AdEventExecutor(MainThreadQueue& gameThread) : gameThread_(gameThread) {}
  void ExecuteInUpdate(std::function<void()> action) { gameThread_.Post(std::move(action)); }

 private:
  MainThreadQueue& gameThread_;
};

}  // namespace engine
