#include "platform/sdk/ad_event_executor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/engine.h"

namespace engine {
namespace {

// Several threads hand work off while the game thread runs frames: every action runs exactly
// once, on the game thread, in the order each thread posted its own. (The thread-sanitizer build
// runs this too.)
TEST(AdEventExecutor, WorkPostedFromManyThreadsRunsOnceEachOnTheGameThreadInPostingOrder) {
  Engine engine;
  AdEventExecutor executor(engine.mainThread());
  constexpr int kThreads = 6;
  constexpr int kEach = 2000;
  // Only the game thread touches these, so a run off it would be a data race as well.
  std::vector<std::vector<int>> seen(kThreads);
  int offGameThread = 0;
  const std::thread::id game = std::this_thread::get_id();
  std::atomic<int> posting{kThreads};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kEach; ++i)
        executor.ExecuteInUpdate([&, t, i] {
          if (std::this_thread::get_id() != game) ++offGameThread;
          seen[t].push_back(i);
        });
      --posting;
    });
  // The frames run while the threads post.
  go = true;
  while (posting > 0) engine.Step(1.0f / 60);
  for (std::thread& thread : threads) thread.join();
  engine.Step(1.0f / 60);
  EXPECT_EQ(offGameThread, 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach)) << "thread " << t;
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST(AdEventExecutor, WorkHandedOffByHandedOffWorkWaitsForTheNextFrame) {
  Engine engine;
  AdEventExecutor executor(engine.mainThread());
  std::vector<unsigned long long> ranIn;
  executor.ExecuteInUpdate([&] {
    ranIn.push_back(engine.time().frameCount);
    executor.ExecuteInUpdate([&] { ranIn.push_back(engine.time().frameCount); });
  });
  EXPECT_TRUE(ranIn.empty()) << "nothing runs before a frame";
  engine.Step(1.0f / 60);
  engine.Step(1.0f / 60);
  ASSERT_EQ(ranIn.size(), 2u);
  EXPECT_EQ(ranIn[1], ranIn[0] + 1);
}

}  // namespace
}  // namespace engine
