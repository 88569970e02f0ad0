/*
 * Checks a pool that runs posted work on a limited number of threads and spreads indexed loops
 * over them. Posted work finishes at some later moment, so the tests count it in atomics and poll
 * them with Eventually, while the results of ForEach are read straight after the call because it
 * blocks. Where the order of events matters, a promise holds a job in place until the test lets it
 * go. Jobs capture the test's locals by reference, so a test must not leave its scope while one
 * may still run.
 */
#include "platform/core/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Waits up to two seconds for `done`; a busy machine may be slow, never that slow.
template <class F>
bool Eventually(F done) {
  const auto until = std::chrono::steady_clock::now() + 2s;
  // The condition is asked before the clock, so one already true returns at once and one that
  // turns true during the last sleep still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(WorkerPool, RunsEveryPieceOfWorkOnNoMoreThreadsThanItMay) {
  for (const int most : {1, 2, 3}) {
    SCOPED_TRACE(most);
    WorkerPool pool(most, 50ms);
    std::atomic<int> done = 0, busy = 0, busiest = 0;
    for (int i = 0; i < 24; ++i) {
      pool.Post([&] {
        const int now = ++busy;
        int seen = busiest.load();
        // Raises the shared maximum without a lock: a failed exchange reloads seen, so with now 3
        // and seen 1, another thread storing 2 first makes this one retry against 2 and then write
        // 3. It stops once seen is at least now.
        while (now > seen && !busiest.compare_exchange_weak(seen, now)) {
        }
        std::this_thread::sleep_for(2ms);
        --busy;
        // The last touch of the locals, so once done reads 24 no job still uses them.
        ++done;
      });
      EXPECT_LE(pool.threads(), most);
    }
    ASSERT_TRUE(Eventually([&] { return done == 24; }));
    EXPECT_LE(busiest.load(), most);
    EXPECT_GE(busiest.load(), 1);
  }
}

TEST(WorkerPool, KeepsNoThreadOnceTheWorkIsDoneAndStartsAgainForMore) {
  WorkerPool pool(3, 100ms);
  EXPECT_EQ(pool.threads(), 0);
  std::atomic<int> done = 0;
  for (int round = 1; round <= 2; ++round) {
    for (int i = 0; i < 6; ++i) pool.Post([&] { ++done; });
    EXPECT_GE(pool.threads(), 1);
    ASSERT_TRUE(Eventually([&] { return done == 6 * round; }));
    EXPECT_TRUE(Eventually([&] { return pool.threads() == 0; }));
  }
}

TEST(WorkerPool, WorkThatThrowsIsLoggedAndTheRestRuns) {
  Log::Capture capture;
  WorkerPool pool(1, 50ms);
  std::atomic<int> done = 0;
  pool.Post([] { throw std::runtime_error("no paint left"); });
  // An int carries no what() text, so the log gets the general line instead of a message.
  pool.Post([] { throw 7; });
  pool.Post([&] { ++done; });
  ASSERT_TRUE(Eventually([&] { return done == 1; }));
  EXPECT_TRUE(capture.Contains("worker: no paint left"));
  EXPECT_TRUE(capture.Contains("worker: work failed"));
}

TEST(WorkerPool, ForEachCallsEveryIndexOnceAndReturnsOnceAllHaveReturned) {
  for (const size_t count : {size_t{0}, size_t{1}, size_t{7}, size_t{64}}) {
    SCOPED_TRACE(count);
    WorkerPool pool(3, 50ms);
    std::vector<std::atomic<int>> calls(count);
    std::atomic<size_t> returned = 0;
    pool.ForEach(count, [&](size_t i) {
      std::this_thread::sleep_for(100us);
      ++calls[i];
      ++returned;
    });
    // Read without waiting: had ForEach returned early, the sleep in each call would leave this
    // short.
    EXPECT_EQ(returned, count);
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i], 1) << i;
  }
}

TEST(WorkerPool, ForEachGoesAheadOfWorkWaitingAndOnWhileEveryThreadIsBusy) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  WorkerPool pool(1, 1s);
  std::atomic<bool> begun = false;
  pool.Post([&] {
    begun = true;
    released.wait();
  });
  ASSERT_TRUE(Eventually([&] { return begun.load(); }));
  std::atomic<int> waited = 0;
  pool.Post([&] { ++waited; });
  std::atomic<int> calls = 0;
  // The one thread is blocked until the release, which comes after this call, so the calling
  // thread has to make all five calls itself; waiting for a free thread would hang here.
  pool.ForEach(5, [&](size_t) { ++calls; });
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(waited, 0);
  release.set_value();
  EXPECT_TRUE(Eventually([&] { return waited == 1; }));
}

TEST(WorkerPool, EndingWaitsForWorkBegunAndDropsTheRest) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> begun = false, finished = false;
  std::atomic<int> later = 0;
  auto pool = std::make_unique<WorkerPool>(1, 1s);
  pool->Post([&] {
    begun = true;
    released.wait();
    finished = true;
  });
  for (int i = 0; i < 5; ++i) pool->Post([&] { ++later; });
  ASSERT_TRUE(Eventually([&] { return begun.load(); }));
  // Ends the pool on a second thread because reset() blocks until the held job returns, and that
  // needs the release made below.
  std::thread ending([&] { pool.reset(); });
  // The pool is ending once its owner has let go of it; the work begun is still held.
  std::this_thread::sleep_for(100ms);
  release.set_value();
  ending.join();
  EXPECT_TRUE(finished);
  EXPECT_EQ(later, 0);
}

// Work begun before the end may hand parts of itself to the pool (a texture painted in rows by
// ForEach): once the pool is ending it runs them all itself, and the end still joins every
// thread.
TEST(WorkerPool, WorkThatForksWhileThePoolEndsRunsItsPartsItself) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> begun = false;
  std::atomic<int> parts = 0;
  auto pool = std::make_unique<WorkerPool>(4, 1s);
  // reset() empties the unique_ptr before it deletes the pool, so the job needs its own pointer;
  // the pool stays alive while its destructor waits for the job's thread.
  WorkerPool* ending = pool.get();
  pool->Post([&] {
    begun = true;
    released.wait();
    ending->ForEach(8, [&](size_t) { ++parts; });
  });
  ASSERT_TRUE(Eventually([&] { return begun.load(); }));
  std::thread end([&] { pool.reset(); });
  std::this_thread::sleep_for(100ms);
  release.set_value();
  end.join();
  EXPECT_EQ(parts, 8);
}

// A pool of no threads, the form a build without threads has: Post does the work before it
// returns, on the caller's thread, and logs what throws; ForEach calls every index there.
TEST(WorkerPool, WithoutThreadsDoesTheWorkAtOnceOnTheCallersThread) {
  Log::Capture capture;
  WorkerPool pool(0, 50ms);
  EXPECT_EQ(pool.maxThreads(), 0);
  const std::thread::id caller = std::this_thread::get_id();
  // Plain, not atomic: the jobs run on this same thread.
  std::vector<int> order;
  std::thread::id ranOn;
  pool.Post([&] {
    ranOn = std::this_thread::get_id();
    order.push_back(1);
  });
  EXPECT_EQ(order, std::vector<int>{1}) << "done before Post returned";
  EXPECT_EQ(ranOn, caller);
  pool.Post([] { throw std::runtime_error("no paint left"); });
  pool.Post([&] { order.push_back(2); });
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(capture.Contains("worker: no paint left"));
  for (const size_t count : {size_t{0}, size_t{1}, size_t{7}}) {
    std::vector<size_t> called;
    pool.ForEach(count, [&](size_t i) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      called.push_back(i);
    });
    EXPECT_EQ(called.size(), count);
    for (size_t i = 0; i < called.size(); ++i) EXPECT_EQ(called[i], i);
  }
  EXPECT_EQ(pool.threads(), 0);
}

}  // namespace
}  // namespace engine
