#include "platform/sdk/sdk_thread.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Both forms of the SDK's thread deliver the same work at the same frame boundaries, in order
// of time and then of scheduling, with what that work schedules due by then; the unthreaded
// form (a build without threads) runs it on the game thread, inside DeliverUntil.
TEST(SdkThread, BothFormsDeliverTheSameWorkAtTheSameFrames) {
  for (const bool threaded : {true, false}) {
    SCOPED_TRACE(threaded ? "threaded" : "unthreaded");
    SdkThread sdk(threaded);
    std::mutex mutex;
    std::vector<std::string> ran;
    std::vector<std::thread::id> on;
    auto note = [&](std::string what) {
      std::lock_guard lock(mutex);
      ran.push_back(std::move(what));
      on.push_back(std::this_thread::get_id());
    };
    sdk.At(0.5, [&] { note("b"); });
    sdk.At(0.2, [&] {
      note("a");
      sdk.At(0.3, [&] { note("a2"); });
      sdk.At(2.0, [&] { note("late"); });
    });
    sdk.At(0.5, [&] { note("c"); });
    sdk.At(1.0, [&] { throw std::runtime_error("callback broke"); });
    sdk.At(1.0, [&] { note("d"); });
    EXPECT_TRUE(ran.empty()) << "nothing runs before a frame boundary reaches it";

    sdk.DeliverUntil(0.1);
    EXPECT_TRUE(ran.empty());
    sdk.DeliverUntil(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "a2", "b", "c"}));
    sdk.DeliverUntil(1.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "a2", "b", "c", "d"}));
    for (const std::thread::id id : on) EXPECT_EQ(id == std::this_thread::get_id(), !threaded);

    sdk.Stop();
    sdk.DeliverUntil(3.0);
    EXPECT_EQ(ran.size(), 5u) << "work still waiting at the stop never runs";
  }
}

}  // namespace
}  // namespace engine
