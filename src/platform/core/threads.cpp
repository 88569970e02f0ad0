/*
 * Runs two pieces of work, overlapping them where the build has threads.
 */
#include "platform/core/threads.h"

#include <thread>

namespace engine {

void Alongside(const std::function<void()>& aside, const std::function<void()>& here) {
  if (!kHasThreads) {
    aside();
    here();
    return;
  }
  // Joins even when `here` throws; destroying a joinable std::thread would terminate the process.
  struct Joined {
    std::thread thread;
    ~Joined() { thread.join(); }
  } other{std::thread(aside)};
  here();
}

}  // namespace engine
