#include <gtest/gtest.h>

#include <string>

#include "gameplay/level_handler.h"
#include "gameplay/levels_manager.h"
#include "gameplay/time_manager.h"
#include "support/game_world.h"

// Nothing but the clock ends a level of modes 0, 2, 3 and 4, so each of their levels is timed,
// and every timed level of every mode has its time in the HUD's timer.
TEST(LevelTimes, EveryLevelOutsideModeOneIsTimedAndEveryTimedLevelHasItsTime) {
  GameWorld world;
  for (int mode = 0; mode < 5; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    world.engine.LoadScene("GamePlay" + std::to_string(mode + 1));
    const engine::GameObject* bar = world.engine.FindPath("HUD/InGameUI/TimeBar");
    ASSERT_TRUE(bar);
    const TimeManager* timer = bar->GetComponent<TimeManager>();
    const LevelsManager* levels = world.engine.FindPath("Levels")->GetComponent<LevelsManager>();
    ASSERT_TRUE(timer && levels);
    ASSERT_EQ(timer->LevelTime.size(), levels->Levels.size());
    int timed = 0;
    for (size_t level = 0; level < levels->Levels.size(); ++level) {
      const LevelHandler* handler = levels->Levels[level]->GetComponent<LevelHandler>();
      ASSERT_TRUE(handler);
      if (mode != 1) {
        EXPECT_TRUE(handler->HasTime) << "level " << level;
      }
      if (!handler->HasTime) continue;
      ++timed;
      EXPECT_GE(timer->LevelTime[level], 20.0f) << "level " << level;
    }
    EXPECT_GT(timed, 0);
  }
}
