#include <gtest/gtest.h>

#include <vector>

#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "scenes/game_points.h"
#include "shooting/goal_area.h"
#include "shooting/goal_hoop.h"
#include "shooting/shooter.h"
#include "support/game_world.h"

using engine::Prefs;

namespace {

// The physics step play has once a gameplay scene starts (the frame-rate guard sets it).
constexpr float kPlayStep = 0.0334f;

// A swipe as a new player makes one: from the ball toward the rim, released `height` of the
// way from the ball to the rim on screen (1 is on the rim), `side` pixels off to the right.
struct Flick {
  float seconds;
  float height;
  float side;
};

struct Landing {
  int goals = 0;
  glm::vec3 ballAfterOneSecond{0.0f};
};

// Plays one flick on a fresh start of the level at `fps` frames a second.
Landing Play(int level, const Flick& f, int fps = 60) {
  GameWorld world;
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  Prefs::SetInt(PrefKeys::kLastSelectedLevel, level);
  world.engine.SetFixedDeltaTime(kPlayStep);
  world.engine.LoadScene("GamePlay2");
  const float dt = 1.0f / static_cast<float>(fps);
  Shooter* shooter = world.engine.FindFirstActive<Shooter>();
  for (int i = 0; i < fps * 3 && shooter->state() != Shooter::ShotState::Ready; ++i) world.Step(dt);
  EXPECT_EQ(shooter->state(), Shooter::ShotState::Ready) << "no ball came to the shot point";
  const engine::Camera& camera = *shooter->cameraForShooter;
  GoalHoop* hoop = world.engine.FindFirstActive<GoalHoop>();
  engine::GameObject* ball = shooter->objBall();
  const glm::vec2 from(camera.WorldToScreenPoint(ball->transform().position()));
  const glm::vec2 rim(
      camera.WorldToScreenPoint(hoop->transform().TransformPoint(GoalHoop::RingCenter())));
  world.gestures.Swipe(from, from + (rim - from) * f.height + glm::vec2(f.side, 0), f.seconds);
  Landing landing;
  engine::Ref<engine::GameObject> shot(ball);
  double launched = -1;
  for (int i = 0; i < fps * 4; ++i) {
    world.Step(dt);
    if (launched < 0 && shooter->objBall() != ball) launched = world.engine.time().time;
    if (launched >= 0 && shot && world.engine.time().time - launched < 1.0)
      landing.ballAfterOneSecond = shot->transform().position();
  }
  landing.goals = hoop->gameObject().GetComponentInChildren<GoalArea>()->score();
  return landing;
}

// Quick flicks of every length a player makes, released anywhere from halfway to the rim to a
// little above it, a finger's width to either side.
std::vector<Flick> NaturalFlicks() {
  std::vector<Flick> flicks;
  for (float seconds : {0.08f, 0.13f, 0.18f, 0.24f, 0.30f})
    for (float height : {0.5f, 0.85f, 1.15f})
      for (float side : {-15.0f, 0.0f, 15.0f}) flicks.push_back({seconds, height, side});
  return flicks;
}

class FirstLevels : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(FirstLevels, MostNaturalFlicksScore) {
  engine::Log::SetEcho(false);
  const int level = GetParam();
  int goals = 0;
  const std::vector<Flick> flicks = NaturalFlicks();
  for (const Flick& f : flicks) goals += Play(level, f).goals > 0 ? 1 : 0;
  const int needed = level == 0 ? 60 : 35;
  EXPECT_GE(goals * 100, needed * static_cast<int>(flicks.size()))
      << goals << " of " << flicks.size() << " natural flicks scored on level " << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstLevels, ::testing::Range(0, 10));

TEST(Flicks, ASwipeWideOfTheRimOrHighAboveTheBoardMisses) {
  engine::Log::SetEcho(false);
  for (float seconds : {0.1f, 0.25f})
    for (const Flick& f :
         {Flick{seconds, 0.9f, 60}, Flick{seconds, 0.9f, -60}, Flick{seconds, 2.5f, 0}})
      EXPECT_EQ(Play(0, f).goals, 0)
          << f.seconds << " s, height " << f.height << ", " << f.side << " px";
}

// Swipe times are frame times: the same swipe at 30, 60 and 120 frames a second flies alike.
TEST(Flicks, TheOutcomeDoesNotHangOnTheFrameRate) {
  engine::Log::SetEcho(false);
  for (const Flick& f : {Flick{0.1f, 0.85f, 0}, Flick{0.3f, 1.15f, 15}, Flick{0.2f, 0.9f, 60}}) {
    const Landing at60 = Play(0, f, 60);
    for (int fps : {30, 120}) {
      const Landing other = Play(0, f, fps);
      EXPECT_EQ(other.goals, at60.goals) << f.seconds << " s at " << fps << " fps";
      EXPECT_LT(glm::distance(other.ballAfterOneSecond, at60.ballAfterOneSecond), 0.35f)
          << f.seconds << " s at " << fps << " fps";
    }
  }
}

// What a script's dump tells a bot: the ball, the rim and the shot point where the camera
// shows them.
TEST(Flicks, TheGamesPointsAreWhereTheCameraShowsTheBallAndTheRim) {
  GameWorld world;
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  world.engine.LoadScene("GamePlay2");
  world.Run(2.0);
  const auto points = scenes::GamePoints(world.engine);
  ASSERT_EQ(points.size(), 3u);
  Shooter* shooter = world.engine.FindFirstActive<Shooter>();
  const engine::Camera& camera = *shooter->cameraForShooter;
  const glm::vec3 rim =
      world.engine.FindFirstActive<GoalHoop>()->transform().TransformPoint(GoalHoop::RingCenter());
  ASSERT_TRUE(points[0].at && points[1].at && points[2].at);
  EXPECT_LT(glm::distance(*points[0].at, glm::vec2(camera.WorldToScreenPoint(
                                             shooter->objBall()->transform().position()))),
            0.01f);
  EXPECT_LT(glm::distance(*points[1].at, glm::vec2(camera.WorldToScreenPoint(rim))), 0.01f);
  EXPECT_GT(points[1].at->y, points[0].at->y) << "the rim is above the ball";
  world.engine.LoadScene("Splash");
  world.Frames(1);
  for (const auto& p : scenes::GamePoints(world.engine)) EXPECT_FALSE(p.at) << p.name;
}
