#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "support/game_world.h"
#include "tools/natural_swipes.h"

namespace {

constexpr int kModes = 5;

struct Case {
  const char* kind;
  NaturalSwipe swipe;
};

// Each way a new player swipes on a first level: a thumb's quick flick and a careful drag (a
// mouse, or a thumb taking its time), let go low, midway or a little above the rim, a hair to
// one side.
const Case kNatural[] = {
    {"quick, low", {0.09f, 0.52f, 0.02f}},
    {"quick, above the rim", {0.1f, 1.16f, -0.03f}},
    {"brisk, midway", {0.22f, 0.8f, 0.03f}},
    {"careful, low", {0.38f, 0.55f, -0.02f}},
    {"careful, on the rim", {0.42f, 1.0f, 0.03f}},
    {"careful, above the rim", {0.45f, 1.15f, -0.01f}},
};

}  // namespace

TEST(NaturalSwipes, QuickAndCarefulSwipesScoreOnTheFirstLevelOfEveryMode) {
  engine::Log::SetEcho(false);
  GameWorld world;
  for (int mode = 0; mode < kModes; ++mode)
    for (const Case& c : kNatural)
      EXPECT_TRUE(SwipeScores(world, mode, 0, c.swipe))
          << "mode " << mode << ": " << c.kind << " (" << c.swipe.seconds << " s)";
}

// The same careful drag at the frame rates devices run at: the swipe's time is counted in
// frames, and a frame more or less must not cost a drag its power.
TEST(NaturalSwipes, ACarefulDragScoresAtEveryFrameRate) {
  engine::Log::SetEcho(false);
  GameWorld world;
  for (int fps : {30, 60, 120})
    for (float seconds : {0.38f, 0.45f})
      EXPECT_TRUE(SwipeScores(world, 0, 0, {seconds, 0.8f, 0}, fps)) << seconds << " s at " << fps;
}

TEST(NaturalSwipes, AimsWideOfTheRimOrFarAboveTheBoardMissOnTheFirstLevelOfEveryMode) {
  engine::Log::SetEcho(false);
  GameWorld world;
  for (int mode = 0; mode < kModes; ++mode)
    for (const NaturalSwipe& s : WildSwipes())
      EXPECT_FALSE(SwipeScores(world, mode, 0, s))
          << "mode " << mode << ": " << s.seconds << " s, height " << s.height << ", side "
          << s.side;
}
