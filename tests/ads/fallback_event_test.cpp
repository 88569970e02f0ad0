#include "ads/fallback_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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

// A change frees the lists it and the earlier changes replaced once no thread reads the event;
// one made inside an invocation leaves them to the next, as the invocation still reads its list.
TEST(FallbackEvent, ReplacedListsAreFreedByTheNextChangeThatNoReaderSees) {
  struct Churner {
    FallbackEvent<Churner>* event = nullptr;
    size_t asideDuringRun = 0;
    void Load() {
      for (int i = 0; i < 10; ++i) event->Add({this, &Churner::Other});
      asideDuringRun = event->listsPutAside();
    }
    void Other() {}
  };
  FallbackEvent<Churner> event;
  Churner c{&event};
  for (int i = 0; i < 1000; ++i) {
    event.Add({&c, &Churner::Load});
    event.Remove({&c, &Churner::Load});
  }
  EXPECT_EQ(event.size(), 0u);
  EXPECT_EQ(event.listsPutAside(), 0u) << "2,000 changes, none read";
  event.Add({&c, &Churner::Load});
  event.Invoke();
  EXPECT_EQ(c.asideDuringRun, 10u) << "the invocation's list and those after it wait";
  EXPECT_EQ(event.size(), 11u);
  event.RemoveAll();
  EXPECT_EQ(event.listsPutAside(), 0u);
}

// Readers invoke and count while writers add and remove and so free what they replaced: a list
// freed under a reader is a use after free, which the sanitizer builds report.
TEST(FallbackEvent, ConcurrentReadersNeverSeeAFreedList) {
  struct Counter {
    std::atomic<int>* runs = nullptr;
    void Load() { runs->fetch_add(1, std::memory_order_relaxed); }
  };
  std::atomic<int> runs{0};
  Counter counter{&runs};
  FallbackEvent<Counter> event;
  std::atomic<bool> done{false};
  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t) {
    readers.emplace_back([&] {
      size_t most = 0;
      while (!done.load()) {
        event.Invoke();
        most = std::max(most, event.size());
      }
      EXPECT_LE(most, 2u);
    });
  }
  std::vector<std::thread> writers;
  for (int t = 0; t < 2; ++t) {
    writers.emplace_back([&] {
      for (int i = 0; i < 5000; ++i) {
        event.Add({&counter, &Counter::Load});
        event.Remove({&counter, &Counter::Load});
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  done = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(event.size(), 0u);
  event.RemoveAll();  // no entry: changes nothing and frees nothing
  event.Add({&counter, &Counter::Load});
  EXPECT_EQ(event.listsPutAside(), 0u) << "a change with no reader freed all that waited";
}
