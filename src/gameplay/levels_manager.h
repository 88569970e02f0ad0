#pragma once

#include <vector>

#include "platform/core/engine.h"

// The level objects of a gameplay scene, all inactive at start; the level number indexes them.
class LevelsManager : public engine::Behaviour<LevelsManager> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Levels;

  void OnStart() override { SpawnLevel(); }
  // Activates the saved level's object.
  void SpawnLevel();
  void LevelStartHandling() { SpawnLevel(); }
};
