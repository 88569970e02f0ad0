#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/hoop_motion.h"
#include "gameplay/level_handler.h"
#include "gameplay/time_manager.h"
#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "shooting/goal_hoop.h"
#include "shooting/shooter.h"
#include "support/game_world.h"

using engine::Prefs;

namespace {

constexpr int kModes = 5;
constexpr int kLevels = 50;

// One level as the shipped scene starts it.
struct Level {
  int goals = 0;
  int shots = 0;
  bool timed = false;
  float seconds = 0;  // what the clock allows, where the level is timed
  bool moves = false;
  float reach = 0;  // from the shot point to the rim's resting place, along the floor
};

std::vector<Level> LevelsOf(int mode) {
  GameWorld world;
  engine::Log::SetEcho(false);
  Prefs::SetInt(PrefKeys::kLastSelectedMode, mode);
  std::vector<Level> levels;
  for (int level = 0; level < kLevels; ++level) {
    Prefs::SetInt(PrefKeys::kLastSelectedLevel, level);
    world.engine.LoadScene("GamePlay" + std::to_string(mode + 1));
    world.Frames(1);
    const LevelHandler* handler = world.engine.FindFirstActive<LevelHandler>();
    const GoalHoop* hoop = world.engine.FindFirstActive<GoalHoop>();
    const Shooter* shooter = world.engine.FindFirstActive<Shooter>();
    EXPECT_TRUE(handler && hoop && shooter) << "mode " << mode << " level " << level;
    if (!handler || !hoop || !shooter) return levels;
    const engine::GameObject* bar = world.engine.FindPath("HUD/InGameUI/TimeBar");
    const TimeManager* timer = bar ? bar->GetComponent<TimeManager>() : nullptr;
    EXPECT_TRUE(timer && static_cast<int>(timer->LevelTime.size()) == kLevels);
    if (!timer || static_cast<int>(timer->LevelTime.size()) != kLevels) return levels;
    const HoopMotion* motion = hoop->gameObject().GetComponent<HoopMotion>();
    const glm::vec3 rim = hoop->transform().TransformPoint(GoalHoop::RingCenter());
    const glm::vec3 shotPoint = shooter->shotPoint->transform().position();
    levels.push_back({handler->TotalGoal, handler->ShotChance, handler->HasTime,
                      handler->HasTime ? timer->LevelTime[level] : 0.0f,
                      motion && motion->kind != HoopMotionKind::None && motion->amplitude > 0,
                      glm::length(glm::vec2(rim.x - shotPoint.x, rim.z - shotPoint.z))});
  }
  return levels;
}

float MeanReach(const std::vector<Level>& levels) {
  float sum = 0;
  for (const Level& l : levels) sum += l.reach;
  return levels.empty() ? 0 : sum / static_cast<float>(levels.size());
}

// Seconds the clock allows a goal, over the timed levels.
float SecondsPerGoal(const std::vector<Level>& levels) {
  float sum = 0;
  int timed = 0;
  for (const Level& l : levels)
    if (l.timed && l.goals > 0) {
      sum += l.seconds / static_cast<float>(l.goals);
      ++timed;
    }
  return timed ? sum / static_cast<float>(timed) : 1e9f;
}

int Count(const std::vector<Level>& levels, bool Level::*flag) {
  int n = 0;
  for (const Level& l : levels) n += l.*flag ? 1 : 0;
  return n;
}

}  // namespace

// Where every player starts: one goal, a still hoop and a clock that never presses, until the
// swipe is learnt.
TEST(LevelCurves, ModeZeroOpensWithSingleGoalsOnAStillHoopAndTimeToSpare) {
  const std::vector<Level> levels = LevelsOf(0);
  ASSERT_EQ(levels.size(), static_cast<size_t>(kLevels));
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(levels[level].goals, 1);
    EXPECT_GE(levels[level].shots, 3) << "room for a miss or two";
    if (levels[level].timed) {
      EXPECT_GE(levels[level].seconds, 45.0f) << "a clock that never presses";
    }
    EXPECT_FALSE(levels[level].moves);
  }
}

// Each mode climbs: a level never asks fewer goals than the one before, and the last asks
// several more than the first, with the shots to spare shrinking or holding.
TEST(LevelCurves, EveryModeAsksMoreAsItsLevelsGoOn) {
  for (int mode = 0; mode < kModes; ++mode) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    const std::vector<Level> levels = LevelsOf(mode);
    ASSERT_EQ(levels.size(), static_cast<size_t>(kLevels));
    for (int level = 1; level < kLevels; ++level) {
      EXPECT_GE(levels[level].goals, levels[level - 1].goals) << "level " << level;
      EXPECT_GE(levels[level].shots, levels[level].goals) << "level " << level;
    }
    EXPECT_GE(levels.back().goals, levels.front().goals + 3);
  }
}

// The modes play differently: one where every hoop moves, one against the clock on still
// hoops (the least time for a goal of any mode), one far from the shot point, each unlike the
// first mode.
TEST(LevelCurves, EachModeHasItsOwnCharacter) {
  std::vector<std::vector<Level>> modes;
  for (int mode = 0; mode < kModes; ++mode) modes.push_back(LevelsOf(mode));
  for (const auto& levels : modes) ASSERT_EQ(levels.size(), static_cast<size_t>(kLevels));
  EXPECT_EQ(Count(modes[2], &Level::moves), kLevels) << "every hoop of mode 2 moves";
  EXPECT_EQ(Count(modes[3], &Level::timed), kLevels) << "every level of mode 3 is timed";
  for (int mode : {0, 1, 2, 4})
    EXPECT_LT(SecondsPerGoal(modes[3]) * 1.2f, SecondsPerGoal(modes[mode]))
        << "mode 3's clock is tighter than mode " << mode << "'s";
  EXPECT_EQ(Count(modes[3], &Level::moves), 0) << "on still hoops";
  EXPECT_LT(Count(modes[0], &Level::moves), kLevels / 3) << "mode 0 mostly keeps still";
  for (int mode : {0, 1, 2, 3})
    EXPECT_GT(MeanReach(modes[4]), MeanReach(modes[mode]) + 0.1f)
        << "mode 4's hoops stand farther than mode " << mode << "'s";
}
