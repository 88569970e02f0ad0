#include "ads/fallback_event.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct Loader {
  std::vector<int>* runs = nullptr;
  int id = 0;
  void Load() { runs->push_back(id); }
  void Other() { runs->push_back(-id); }
};

}  // namespace

TEST(FallbackEvent, RemoveTakesOutTheLatestEqualEntryAndInvokeRunsTheRestInOrder) {
  std::vector<int> runs;
  Loader a{&runs, 1}, b{&runs, 2};
  FallbackEvent<Loader> event;
  event.Remove({&a, &Loader::Load});  // none there: nothing happens
  EXPECT_EQ(event.size(), 0u);
  event.Add({&a, &Loader::Load});
  event.Add({&b, &Loader::Load});
  event.Add({&a, &Loader::Other});
  event.Add({&a, &Loader::Load});
  event.Remove({&b, &Loader::Other});  // same target, other operation: not equal
  event.Remove({&a, &Loader::Load});
  EXPECT_EQ(event.size(), 3u);
  event.Invoke();
  EXPECT_EQ(runs, (std::vector<int>{1, 2, -1}));
}

// Several threads add and remove at once; no change is lost, whoever wins each swap.
TEST(FallbackEvent, ConcurrentAddsAndRemovesLoseNoChange) {
  std::vector<int> runs;
  Loader a{&runs, 1};
  FallbackEvent<Loader> event;
  constexpr int kThreads = 6, kRounds = 2000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRounds; ++i) {
        event.Add({&a, &Loader::Load});
        // Half the threads take back all but one of theirs.
        if (t % 2 == 0 && i % 2 == 0) event.Remove({&a, &Loader::Load});
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(event.size(), static_cast<size_t>(kThreads * kRounds - kThreads / 2 * kRounds / 2));
  event.Invoke();
  EXPECT_EQ(runs.size(), event.size());
}

// Emptying from inside an invocation, as a load the event runs may do: the running snapshot
// finishes, the event is left empty, and later adds start afresh.
TEST(FallbackEvent, RemoveAllInsideAnInvocationLetsItFinishAndLeavesTheEventEmpty) {
  struct Emptier {
    FallbackEvent<Emptier>* event = nullptr;
    int runs = 0;
    void Load() {
      ++runs;
      event->RemoveAll();
    }
  };
  FallbackEvent<Emptier> event;
  Emptier e{&event};
  for (int i = 0; i < 3; ++i) event.Add({&e, &Emptier::Load});
  event.Invoke();
  EXPECT_EQ(e.runs, 3) << "every entry of the snapshot ran";
  EXPECT_EQ(event.size(), 0u);
  event.RemoveAll();  // already empty: nothing happens
  event.Add({&e, &Emptier::Load});
  EXPECT_EQ(event.size(), 1u);
}
