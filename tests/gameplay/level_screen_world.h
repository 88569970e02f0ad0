#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gameplay/gameplay_controller.h"
#include "gameplay/level_handler.h"
#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "support/game_world.h"
#include "ui/hud_listner.h"

// A level without a court: the sound manager, the gameplay HUD with its panels (as the scene
// file has them), the level controller and one level handler.
struct LevelScreenWorld : ::testing::Test {
  GameWorld world;
  engine::Log::Capture log;
  GameplayController* controller = nullptr;
  HUDListner* hud = nullptr;

  // `levelTimes` is the HUD timer's list, as a JSON array.
  void StartLevel(int mode, int level, int goals = 3, int shots = 5, bool timed = false,
                  const std::string& levelTimes = "[]") {
    engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, mode);
    engine::Prefs::SetInt(PrefKeys::kLastSelectedLevel, level);
    world.SpawnSounds();
    world.Spawn(R"({"include": ["gameplay/hud.json"],
                    "objects": [{"use": "Hud", "with": {"levelTimes": )" +
                levelTimes + "}}]}");
    hud = world.engine.FindPath("HUD")->GetComponent<HUDListner>();
    controller =
        &world.engine.CreateObject("GameplayController").AddComponent<GameplayController>();
    auto& handler = world.engine.CreateObject("Level").AddComponent<LevelHandler>();
    handler.TotalGoal = goals;
    handler.ShotChance = shots;
    handler.HasTime = timed;
    world.Frames(1);
  }
  engine::GameObject& At(const std::string& path) {
    engine::GameObject* object = world.engine.FindPath(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
  }
  bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
  // Presses a button as a tap would; false when it is hidden or not interactable.
  bool Press(const std::string& path) {
    auto* button = At(path).GetComponent<engine::Button>();
    return button && button->Click();
  }
  std::string TextOf(const std::string& path) {
    return At(path).GetComponent<engine::Text>()->text;
  }
  int Coins() { return engine::Prefs::GetInt(PrefKeys::kTotalLevelreward); }
};
