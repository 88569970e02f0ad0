/*
 * Assembles one playable scene in the engine from the look its index selects. The court, launcher
 * and hoops are built through one SceneKit and so draw on the same mesh and art caches, while the
 * sounds, controller and HUD need only the engine. The levels are all built up front and left
 * inactive.
 */
#include "scenes/gameplay_scene.h"

#include <string>

#include "gameplay/gameplay_controller.h"
#include "gameplay/level_handler.h"
#include "gameplay/levels_manager.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "scenes/court_builder.h"
#include "scenes/gameplay_look.h"
#include "scenes/hoop_builder.h"
#include "scenes/hud_builder.h"
#include "scenes/launcher_builder.h"
#include "scenes/scene_kit.h"
#include "scenes/sounds_builder.h"
#include "scriptable/level_table.h"
#include "shooting/shooter.h"

namespace scenes {

namespace {

// A missing table row is logged and skipped, so the list closes up: without row 3, "Level 5" lands
// at index 3. Object names count from 1, table rows from 0.
void BuildLevels(SceneKit& kit, const GameplayLook& look) {
  engine::Engine& engine = kit.engine();
  engine::GameObject& root = engine.CreateObject("Levels");
  auto& levels = root.AddComponent<LevelsManager>();
  for (int n = 0; n < kLevelsPerMode; ++n) {
    const LevelRow* row = LevelTable::Shipped().Find(look.mode, n);
    if (!row) {
      engine::Log::Error("No level " + std::to_string(n) + " for mode " +
                         std::to_string(look.mode) + " in the level table");
      continue;
    }
    engine::GameObject& level = engine.CreateObject("Level " + std::to_string(n + 1), &root);
    // Switched off before the handler and hoop are added, so they are built beneath an inactive
    // parent. The hoop is a child of the level and goes on and off with it.
    level.SetActive(false);
    auto& handler = level.AddComponent<LevelHandler>();
    handler.HasTime = row->timed;
    handler.ShotChance = row->shots;
    handler.TotalGoal = row->goals;
    BuildHoop(kit, level, *row, look);
    levels.Levels.emplace_back(level);
  }
}

engine::GameObject& VictoryConfetti(engine::Engine& engine) {
  engine::GameObject& victory = engine.CreateObject("VictoryParticle");
  victory.transform().localPosition = {0, 6.5f, 7.0f};
  auto& confetti = victory.AddComponent<engine::ParticleSystem>();
  confetti.playOnEnable = true;
  confetti.burstCount = 160;
  confetti.lifetime = 2.6f;
  confetti.speed = 6.0f;
  confetti.size = 0.16f;
  confetti.gravity = 0.25f;
  confetti.drag = 0.6f;
  confetti.palette = {{1.0f, 0.3f, 0.3f, 1},
                      {1.0f, 0.85f, 0.2f, 1},
                      {0.3f, 0.8f, 1.0f, 1},
                      {0.5f, 1.0f, 0.4f, 1},
                      {0.9f, 0.4f, 1.0f, 1}};
  // Left inactive with playOnEnable set, which ties the burst to the moment the object is
  // activated.
  victory.SetActive(false);
  return victory;
}

}  // namespace

void BuildGameplay(engine::Engine& engine, int sceneIndex) {
  const GameplayLook& look = LookOfScene(sceneIndex);
  SceneKit kit(engine);
  EnsureSoundsManager(engine);
  BuildCourt(kit, look);
  // Relies on BuildLauncher having already set cameraForShooter on the Shooter it returns.
  BuildLauncher(kit).cameraForShooter->clearColor = look.clearColor;
  BuildLevels(kit, look);
  // The right side of an assignment is evaluated first, so the confetti object exists before the
  // controller is created.
  engine.CreateObject("GameplayController").AddComponent<GameplayController>().VictoryParticle =
      VictoryConfetti(engine);
  BuildHud(engine);
}

}  // namespace scenes
