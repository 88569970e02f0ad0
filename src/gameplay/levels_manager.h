#pragma once

#include <vector>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The level objects of a gameplay scene, all inactive at start; the level number indexes them.
class LevelsManager : public engine::Behaviour<LevelsManager> {
 public:
  static void Reflect(engine::TypeBuilder<LevelsManager>& t);

  // Every mode has this many levels, numbered from 0; `Levels` holds one object for each.
  static constexpr int kLevelCount = 50;

  std::vector<engine::Ref<engine::GameObject>> Levels;

  void OnStart() override { SpawnLevel(); }
  // Activates the saved level's object.
  void SpawnLevel();
  void LevelStartHandling() { SpawnLevel(); }
};
