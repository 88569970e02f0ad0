/*
 * Checks that a spawned AnalyticsBootstrap starts one dependency check and that collection is
 * switched on whatever the check answers, with an error line for a status other than Available.
 * The answer arrives on another thread, so a test calls WaitUntilIdle before it reads the outcome.
 * One test holds the answer back until the object that asked is gone.
 */
#include "ads/analytics/analytics_bootstrap.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/core/log.h"
#include "support/game_world.h"

namespace {

using engine::DependencyStatus;

struct Bootstrap : ::testing::Test {
  GameWorld world;
  engine::Log::Capture log;

  engine::GameObject& Spawn() {
    world.Spawn(
        R"({"objects": [{"name": "Analytics", "components": {"AnalyticsBootstrap": {}}}]})");
    return *world.engine.FindPath("Analytics");
  }
};

TEST_F(Bootstrap, CollectionIsSwitchedOnFromTheSdksThreadWhateverTheStatus) {
  // The value 9 has no name in the enumeration, so the message falls back to the number.
  const struct {
    DependencyStatus status;
    std::optional<std::string> error;
  } cases[] = {
      {DependencyStatus::Available, std::nullopt},
      {DependencyStatus::Missing, "Could not resolve all analytics dependencies: Missing"},
      {DependencyStatus::Outdated, "Could not resolve all analytics dependencies: Outdated"},
      {static_cast<DependencyStatus>(9), "Could not resolve all analytics dependencies: 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::DependencyStatusName(c.status));
    // The count of checks and the collection switch belong to a world, so each row needs a new
    // one; the log is the fixture's and is cleared instead.
    GameWorld fresh;
    log.Clear();
    fresh.analytics.SetDependencyStatus(c.status);
    fresh.Spawn(R"({"objects": [{"name": "A", "components": {"AnalyticsBootstrap": {}}}]})");
    fresh.analytics.WaitUntilIdle();
    EXPECT_EQ(fresh.analytics.checksStarted(), 1);
    EXPECT_TRUE(fresh.analytics.collectionEnabled());
    // A default id would mean that no thread had been recorded, so the two checks together show
    // that a thread other than the test's made the switch.
    EXPECT_NE(fresh.analytics.collectionSwitchedBy(), std::thread::id());
    EXPECT_NE(fresh.analytics.collectionSwitchedBy(), std::this_thread::get_id());
    if (!c.error) {
      EXPECT_TRUE(log.lines().empty());
      continue;
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::Log::Level::Error);
    EXPECT_EQ(log.lines()[0].text, *c.error);
  }
}

// The answer may come long after the object that asked is gone, scene and all: the
// continuation reaches nothing but the SDK.
TEST_F(Bootstrap, ALateAnswerFindsTheSdkAloneWhenTheAskingObjectIsGone) {
  // The hold comes before the spawn, otherwise the answer could arrive while the object still
  // exists.
  world.analytics.HoldChecks();
  world.analytics.SetDependencyStatus(DependencyStatus::Invalid);
  world.engine.Destroy(Spawn());
  world.Frames(3);
  EXPECT_EQ(world.engine.FindPath("Analytics"), nullptr);
  EXPECT_FALSE(world.analytics.collectionEnabled());

  world.analytics.ReleaseChecks();
  world.analytics.WaitUntilIdle();
  EXPECT_TRUE(world.analytics.collectionEnabled());
  EXPECT_EQ(log.texts(),
            std::vector<std::string>{"Could not resolve all analytics dependencies: Invalid"});
}

TEST_F(Bootstrap, StartsOnceForItsObjectNotAtEachActivation) {
  engine::GameObject& object = Spawn();
  // Switching the object off and on again would start a second check if the work hung on
  // activation.
  object.SetActive(false);
  object.SetActive(true);
  world.Frames(2);
  world.analytics.WaitUntilIdle();
  EXPECT_EQ(world.analytics.checksStarted(), 1);
}

TEST_F(Bootstrap, TheFirstSceneStartsTheAnalytics) {
  // Nothing is spawned here, so the check can come only from what the first scene itself contains.
  world.engine.LoadScene(size_t{0});
  world.Frames(1);
  world.analytics.WaitUntilIdle();
  EXPECT_EQ(world.analytics.checksStarted(), 1);
  EXPECT_TRUE(world.analytics.collectionEnabled());
}

}  // namespace
