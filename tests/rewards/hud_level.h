#pragma once

#include "gameplay/gameplay_controller.h"
#include "gameplay/level_handler.h"
#include "global/pref_keys.h"
#include "platform/store/prefs.h"
#include "rewards/rewarded_world.h"
#include "ui/hud_listner.h"

// Level 0 of mode 1 without a court, 3 goals in 2 shots, starting from `coins`: the HUD with
// its panels as the scene file has them, and the level controller.
struct HudLevel {
  explicit HudLevel(RewardedWorld& w, int coins = 0) : world(w) {
    engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
    engine::Prefs::SetInt(PrefKeys::kLastSelectedLevel, 0);
    if (coins != 0) engine::Prefs::SetInt(PrefKeys::kTotalLevelreward, coins);
    world.SpawnSounds();
    world.Spawn(R"({"include": ["gameplay/hud.json"],
                    "objects": [{"use": "Hud", "with": {"levelTimes": []}}]})");
    hud = world.engine.FindPath("HUD")->GetComponent<HUDListner>();
    controller =
        &world.engine.CreateObject("GameplayController").AddComponent<GameplayController>();
    auto& handler = world.engine.CreateObject("Level").AddComponent<LevelHandler>();
    handler.TotalGoal = 3;
    handler.ShotChance = 2;
    world.Frames(1);
  }
  // Both shots missed: the revive offer opens in slow motion.
  void MissBothShots() {
    hud->Set_Shootcounter(1);
    hud->Set_Shootcounter(2);
    world.Run(3.05);
    ASSERT_TRUE(world.Shown("HUD/RevivePanel"));
  }

  RewardedWorld& world;
  HUDListner* hud = nullptr;
  GameplayController* controller = nullptr;
};
