#include <gtest/gtest.h>

#include "gameplay/gameplay_controller.h"
#include "gameplay/hoop_motion.h"
#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "shooting/goal_area.h"
#include "shooting/goal_hoop.h"
#include "shooting/shooter.h"
#include "support/game_world.h"
#include "tools/autoplayer.h"
#include "tools/shot_planner.h"
#include "ui/hud_listner.h"

using engine::Prefs;

namespace {

struct Outcome {
  int shots = 0;
  int goals = 0;
};

// Plays `shots` shots of one level of GamePlay2 (mode 1) with the autoplayer.
Outcome PlayLevel(int level, int shots, float releaseError = 0) {
  GameWorld world;
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  Prefs::SetInt(PrefKeys::kLastSelectedLevel, level);
  world.engine.LoadScene("GamePlay2");
  world.Frames(1);
  // A won level takes no more shots: a target out of reach keeps the court open for all of them.
  HUDListner::Instance().Totalgoal = 99;
  auto& bot = world.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
  bot.releaseErrorPixels = releaseError;
  for (int frame = 0; frame < 60 * 60 && bot.shotsTaken() < shots; ++frame) world.Frames(1);
  bot.SetEnabled(false);
  world.Run(3.0);  // the last ball's flight
  const GoalArea* goal = world.engine.FindFirstActive<GoalArea>();
  return {bot.shotsTaken(), goal ? goal->score() : -1};
}

}  // namespace

TEST(Autoplay, ScoresAlmostEveryShotOnTheFirstTenLevelsOfModeOne) {
  Outcome total;
  for (int level = 0; level < 10; ++level) {
    const Outcome o = PlayLevel(level, 3);
    EXPECT_EQ(o.shots, 3) << "level " << level;
    EXPECT_GE(o.goals, 2) << "level " << level;
    total.shots += o.shots;
    total.goals += std::min(o.goals, o.shots);
  }
  EXPECT_GE(total.goals * 10, total.shots * 9) << total.goals << " of " << total.shots;
}

TEST(Autoplay, AMisAimedSwipeMisses) {
  const Outcome o = PlayLevel(0, 3, 140.0f);
  EXPECT_EQ(o.shots, 3);
  EXPECT_EQ(o.goals, 0);
}

// A player who misses every shot loses the level; the autoplayer presses on through the fail
// panel with Restart, which plays the same level again.
TEST(Autoplay, RestartsALostLevel) {
  GameWorld world;
  engine::Log::Capture log;
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  world.engine.LoadScene("GamePlay2");
  world.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>().releaseErrorPixels = 140.0f;
  for (int frame = 0; frame < 60 * 90 && !log.Contains("_0_LevelFail_Restart_Pressed"); ++frame)
    world.Frames(1);
  EXPECT_TRUE(log.Contains("Lvl_Fail_Mode__Level_0"));
  EXPECT_TRUE(log.Contains("_0_LevelFail_Restart_Pressed")) << testing::PrintToString(log.texts());
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kLastSelectedLevel, 0), 0);
}

// The planner doubles as a check of the level design: every level of every mode has a
// scoring swipe from the shot point, with the launcher's own values.
TEST(LevelDesign, EveryLevelCanBeWon) {
  GameWorld world;
  for (int mode = 0; mode < 5; ++mode) {
    Prefs::SetInt(PrefKeys::kLastSelectedMode, mode);
    for (int level = 0; level < 50; ++level) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " level " << level);
      Prefs::SetInt(PrefKeys::kLastSelectedLevel, level);
      world.engine.LoadScene("GamePlay" + std::to_string(mode + 1));
      world.Frames(1);
      Shooter* shooter = world.engine.FindFirstActive<Shooter>();
      GoalHoop* hoop = world.engine.FindFirstActive<GoalHoop>();
      ASSERT_TRUE(shooter && hoop);
      const glm::vec3 rim = hoop->transform().TransformPoint(GoalHoop::RingCenter());
      const HoopMotion* motion = hoop->gameObject().GetComponent<HoopMotion>();
      // A moving hoop may be out of reach at times: the level needs a chance within one sway.
      bool winnable = false;
      for (int phase = 0; phase < 8 && !winnable; ++phase) {
        const double later = world.engine.time().fixedTime + phase * motion->period / 8;
        ShotWorld shot;
        shot.rimAt = [&](double ahead) { return motion->Predict(rim, later + ahead); };
        winnable = PlanShot(*shooter, *shooter->cameraForShooter,
                            shooter->shotPoint->transform().position(), shot)
                       .has_value();
      }
      EXPECT_TRUE(winnable);
    }
  }
}

// Level 0 is made for a natural swipe: one of any length from 0.2 to 0.45 s, a flick or a
// careful drag, scores when released on the line from the ball up through the rim, at the
// right height. (Much slower ones fall short: at 8 units a second the rim is out of reach on a
// steep enough arc.)
TEST(GameFeel, LevelZeroScoresWithAnySwipeFromAFifthToNearlyHalfASecond) {
  // The launcher times a swipe from its first move, one frame after the press: 13 frames from
  // press to release is 0.2 s, 28 frames 0.45 s.
  for (int frames = 13; frames <= 28; ++frames) {
    SCOPED_TRACE(testing::Message() << (frames - 1) / 60.0 << " s");
    GameWorld world;
    Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
    world.engine.LoadScene("GamePlay2");
    world.Frames(1);
    Shooter* shooter = world.engine.FindFirstActive<Shooter>();
    GoalHoop* hoop = world.engine.FindFirstActive<GoalHoop>();
    ASSERT_TRUE(shooter && hoop);
    const glm::vec3 rim = hoop->transform().TransformPoint(GoalHoop::RingCenter());
    const engine::Camera& camera = *shooter->cameraForShooter;
    ShotWorld shot;
    shot.rimAt = [&](double) { return rim; };
    shot.minFrames = shot.maxFrames = frames;
    const auto plan = PlanShot(*shooter, camera, shooter->shotPoint->transform().position(), shot);
    ASSERT_TRUE(plan);
    EXPECT_NEAR(plan->release.x, camera.WorldToScreenPoint(rim).x, 2.0f) << "toward the rim";
    EXPECT_GT(plan->release.y,
              camera.WorldToScreenPoint(shooter->shotPoint->transform().position()).y);

    auto& bot = world.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
    bot.onlyFrames = frames;
    for (int i = 0; i < 600 && bot.shotsTaken() < 1; ++i) world.Frames(1);
    bot.SetEnabled(false);
    world.Run(3.5);
    EXPECT_EQ(world.engine.FindFirstActive<GoalArea>()->score(), 1);
  }
}
