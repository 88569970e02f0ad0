/*
 * Plays a level's final shot in the real scene and watches how the level ends. The test waits for
 * a ball, cuts the level down to one shot, has PlanShot find a scoring swipe and sends it through
 * the gesture input, shifted sideways for a miss. It then samples the game frame by frame, because
 * an offer made too early or coins taken for a moment would not show in the final state.
 */
#include <gtest/gtest.h>

#include "gameplay/gameplay_controller.h"
#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "shooting/goal_area.h"
#include "shooting/shooter.h"
#include "support/game_world.h"
#include "tools/court_view.h"
#include "tools/shot_planner.h"
#include "ui/hud_listner.h"

using engine::Prefs;

namespace {

// The physics step play has once a gameplay scene starts (the frame-rate guard sets it).
constexpr float kPlayStep = 0.0334f;

// The last allowed shot of a level, on the court of mode 1: the planned swipe, released
// `sidePixels` off to the right.
struct LastShotCase {
  const char* name;
  int goalTarget;
  float sidePixels;
  // False for a miss and also for a goal that leaves the target unmet.
  bool won;
};

void PrintTo(const LastShotCase& c, std::ostream* os) {
  *os << c.name;
}

class LastShot : public ::testing::TestWithParam<LastShotCase> {};

}  // namespace

TEST_P(LastShot, EndsTheLevelOnlyOnceTheBallCanNoLongerScore) {
  const LastShotCase c = GetParam();
  engine::Log::SetEcho(false);
  GameWorld world;
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  Prefs::SetInt(PrefKeys::kLastSelectedLevel, 0);
  Prefs::SetInt(PrefKeys::kTotalLevelreward, 500);
  world.engine.SetFixedDeltaTime(kPlayStep);
  world.engine.LoadScene("GamePlay2");
  world.Frames(2);
  Shooter* shooter = world.engine.FindFirstActive<Shooter>();
  ASSERT_NE(shooter, nullptr);
  // The plan starts from the waiting ball's position, so nothing can be planned before one
  // arrives. The limit of 180 frames keeps a missing ball from hanging the test.
  for (int i = 0; i < 180 && !BallWaiting(*shooter); ++i) world.Frames(1);
  ASSERT_TRUE(BallWaiting(*shooter)) << "no ball came to the shot point";
  // One shot left of one, whatever the level's own bounds.
  HUDListner& hud = HUDListner::Instance();
  // Set after the scene's first frames, because the level handler writes its own bounds to the HUD
  // when it starts.
  hud.TotalChance = 1;
  hud.Totalgoal = c.goalTarget;
  const auto plan =
      PlanShot(*shooter, *shooter->cameraForShooter, shooter->objBall()->transform().position(),
               CourtNow(world.engine, GameWorld::kFrame));
  ASSERT_TRUE(plan) << "the level has a scoring shot";
  // Taken before the swipe, while the shooter still holds this ball. The loop tests the reference
  // before using it, as the ball may be gone by then.
  engine::Ref<engine::GameObject> ball(shooter->objBall());
  // Half a frame short, so the release falls between two frames and rounding cannot move it: a
  // plan of 10 frames swipes for 9.5.
  world.gestures.Swipe(plan->press, plan->release + glm::vec2(c.sidePixels, 0),
                       (plan->frames - 0.5) * GameWorld::kFrame);
  const GoalArea& goal = *world.engine.FindFirstActive<GoalArea>();
  const GameplayController& controller = GameplayController::Instance();
  const glm::vec3 rim = goal.transform().position();
  bool reviveSeen = false, ballInAirAtOffer = false;
  // Starts at the stored balance, so a dip is kept even if a later reward covers it.
  int lowestCoins = 500;
  for (int i = 0; i < 12 * 60; ++i) {
    world.Frames(1);
    const bool offered = hud.RevivePanel->activeInHierarchy();
    // A ball still above the rim and moving could still drop in.
    if (offered && !reviveSeen && ball && ball->transform().position().y > rim.y)
      ballInAirAtOffer = true;
    reviveSeen = reviveSeen || offered;
    lowestCoins = std::min(lowestCoins, Prefs::GetInt(PrefKeys::kTotalLevelreward));
  }
  EXPECT_EQ(shooter->shotcounter, 1);
  // An equality, so the wide shot must score nothing: with target 1 and no win the right side is
  // false. With target 2 it is true although the level is lost.
  EXPECT_EQ(goal.score() >= 1, c.won || c.goalTarget > 1) << "the planned shot scored";
  EXPECT_EQ(controller.LevelComplete(), c.won);
  EXPECT_EQ(hud.CompletePanel->activeInHierarchy(), c.won);
  EXPECT_EQ(reviveSeen, !c.won) << "the revive is offered for a lost level only";
  EXPECT_FALSE(ballInAirAtOffer) << "not while the last ball can still score";
  EXPECT_GE(lowestCoins, 500) << "no coins go before the result";
}

INSTANTIATE_TEST_SUITE_P(Cases, LastShot,
                         ::testing::Values(LastShotCase{"ScoresTheLastGoalNeeded", 1, 0, true},
                                           LastShotCase{"ScoresButOneGoalIsStillMissing", 2, 0,
                                                        false},
                                           LastShotCase{"MissesWide", 1, 160, false}),
                         [](const auto& info) { return std::string(info.param.name); });
