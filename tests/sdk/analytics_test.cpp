/*
 * Exercises the dependency check of Analytics, which answers through continuations on threads
 * other than the caller's, and the collection switch. A check takes the status in force when it
 * starts, and HoldChecks keeps its answer back until ReleaseChecks or destruction. Tests call
 * WaitUntilIdle before they read an answer, since nothing else orders the reading after the
 * continuation.
 */
#include "platform/sdk/analytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

// What a continuation saw: the answer and the thread it ran on.
struct Heard {
  // Guards the two fields below, which are written on an SDK thread while the test thread may be
  // asking heard().
  std::mutex mutex;
  std::optional<DependencyStatus> status;
  std::thread::id thread;

  // The continuation keeps a pointer to this Heard, which must therefore stay in place until the
  // continuation has run.
  Analytics::Continuation Listener() {
    return [this](DependencyStatus s) {
      std::lock_guard lock(mutex);
      status = s;
      thread = std::this_thread::get_id();
    };
  }
  bool heard() {
    std::lock_guard lock(mutex);
    return status.has_value();
  }
};

TEST(Analytics, ACheckAnswersOnAThreadOfItsOwnWithTheStatusSetBeforeItStarted) {
  // The value 42 has no name in the enum and still has to come through unchanged.
  const struct {
    std::optional<DependencyStatus> set;  // none: the default
    DependencyStatus answer;
  } cases[] = {{std::nullopt, DependencyStatus::Available},
               {DependencyStatus::Missing, DependencyStatus::Missing},
               {DependencyStatus::Other, DependencyStatus::Other},
               {static_cast<DependencyStatus>(42), static_cast<DependencyStatus>(42)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(DependencyStatusName(c.answer));
    Analytics analytics;
    // The status has to be set before the check starts, as a later change does not reach it.
    if (c.set) analytics.SetDependencyStatus(*c.set);
    Heard heard;
    analytics.CheckAndFixDependenciesAsync().ContinueWith(heard.Listener());
    analytics.WaitUntilIdle();
    ASSERT_TRUE(heard.heard());
    // The field is read without the lock; that is fine once the SDK is idle, as no continuation is
    // left to write it.
    EXPECT_EQ(*heard.status, c.answer);
    EXPECT_NE(heard.thread, std::this_thread::get_id());
    EXPECT_EQ(analytics.checksStarted(), 1);
  }
}

TEST(Analytics, EachCheckKeepsTheStatusOfItsStartAndHeldChecksWaitForTheirRelease) {
  Analytics analytics;
  analytics.HoldChecks();
  Heard first, second;
  analytics.CheckAndFixDependenciesAsync().ContinueWith(first.Listener());
  // Set between the two starts, so the first check should answer Available and the second
  // Updating, although both are released together.
  analytics.SetDependencyStatus(DependencyStatus::Updating);
  analytics.CheckAndFixDependenciesAsync().ContinueWith(second.Listener());
  // Leaves time for a wrongly released answer to arrive; without the pause the two checks below
  // could pass by being too early.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(first.heard()) << "a held check has no answer yet";
  EXPECT_FALSE(second.heard());

  analytics.ReleaseChecks();
  analytics.WaitUntilIdle();
  ASSERT_TRUE(first.heard() && second.heard());
  EXPECT_EQ(*first.status, DependencyStatus::Available);
  EXPECT_EQ(*second.status, DependencyStatus::Updating);
  EXPECT_EQ(analytics.checksStarted(), 2);
}

// The check has already been answered when the continuation is added. It must still run, and not
// directly inside ContinueWith on the caller's thread.
TEST(Analytics, AContinuationAddedAfterTheAnswerStillRunsOnAThreadOfTheSdk) {
  Analytics analytics;
  analytics.SetDependencyStatus(DependencyStatus::Disabled);
  Analytics::PendingCheck check = analytics.CheckAndFixDependenciesAsync();
  analytics.WaitUntilIdle();
  Heard late;
  check.ContinueWith(late.Listener());
  // A second wait is needed, because the late continuation is new work for the SDK.
  analytics.WaitUntilIdle();
  ASSERT_TRUE(late.heard());
  EXPECT_EQ(*late.status, DependencyStatus::Disabled);
  EXPECT_NE(late.thread, std::this_thread::get_id());
}

TEST(Analytics, AThrowingContinuationIsReportedAndTheOthersStillRun) {
  Log::Capture log;
  Analytics analytics;
  // Holding the check lets all three continuations be attached before any of them runs, so they
  // run in one go after the release.
  analytics.HoldChecks();
  Analytics::PendingCheck check = analytics.CheckAndFixDependenciesAsync();
  check.ContinueWith([](DependencyStatus) { throw std::runtime_error("boom"); });
  // An int is not a std::exception and carries no text, so its log line ends without a reason.
  check.ContinueWith([](DependencyStatus) { throw 7; });
  Heard after;
  check.ContinueWith(after.Listener());
  analytics.ReleaseChecks();
  analytics.WaitUntilIdle();
  EXPECT_TRUE(after.heard());
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"analytics: a continuation failed: boom",
                                                   "analytics: a continuation failed"}));
  EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
}

TEST(Analytics, TheCollectionSwitchIsRecordedWithTheThreadThatFlippedIt) {
  Analytics analytics;
  EXPECT_FALSE(analytics.collectionEnabled());
  // A default-constructed id stands for no thread: nobody has flipped the switch yet.
  EXPECT_EQ(analytics.collectionSwitchedBy(), std::thread::id());

  std::thread::id sdkThread;
  std::thread([&] {
    sdkThread = std::this_thread::get_id();
    // The join that ends this statement makes both the id and the switch safe to read afterwards.
    analytics.SetAnalyticsCollectionEnabled(true);
  }).join();
  EXPECT_TRUE(analytics.collectionEnabled());
  EXPECT_EQ(analytics.collectionSwitchedBy(), sdkThread);

  // Switching off is recorded as well, so the id is now that of the test thread.
  analytics.SetAnalyticsCollectionEnabled(false);
  EXPECT_FALSE(analytics.collectionEnabled());
  EXPECT_EQ(analytics.collectionSwitchedBy(), std::this_thread::get_id());
}

// Destroying Analytics lets a held check answer and waits for its continuation. A PendingCheck may
// outlive its Analytics; a continuation added to it then is accepted but never run.
TEST(Analytics, ShutDownAnswersHeldChecksFirstAndRunsNothingAfterwards) {
  auto analytics = std::make_unique<Analytics>();
  analytics->HoldChecks();
  Analytics::PendingCheck check = analytics->CheckAndFixDependenciesAsync();
  Heard held;
  check.ContinueWith(held.Listener());
  // No ReleaseChecks comes before this, so the destructor itself has to let the check go or it
  // would wait for ever.
  analytics.reset();
  EXPECT_TRUE(held.heard()) << "the shut-down waited for the held check and its continuation";

  std::atomic<bool> ran = false;
  check.ContinueWith([&](DependencyStatus) { ran = true; });
  // Gives a stray thread time to run the continuation before the flag is read.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(ran);
}

TEST(Analytics, StatusNamesAndTheNumberOfAValueWithoutOne) {
  // A value outside the enum is named by its number, sign included, so -3 gives "-3".
  const std::pair<DependencyStatus, const char*> cases[] = {
      {DependencyStatus::Available, "Available"}, {DependencyStatus::Missing, "Missing"},
      {DependencyStatus::Disabled, "Disabled"},   {DependencyStatus::Outdated, "Outdated"},
      {DependencyStatus::Updating, "Updating"},   {DependencyStatus::Invalid, "Invalid"},
      {DependencyStatus::Other, "Other"},         {static_cast<DependencyStatus>(-3), "-3"}};
  for (auto [status, name] : cases) EXPECT_EQ(DependencyStatusName(status), name);
  EXPECT_EQ(static_cast<int>(DependencyStatus::Available), 0) << "0 is the one good answer";
}

}  // namespace
}  // namespace engine
