#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The values of one level, on its level object.
class LevelHandler : public engine::Behaviour<LevelHandler> {
 public:
  static void Reflect(engine::TypeBuilder<LevelHandler>& t);

  // More goals or shots than anyone plays in one level is a fault in the level's data.
  static constexpr int kMostPerLevel = 100;

  bool HasTime = false;
  int ShotChance = 0;
  int TotalGoal = 0;

  void OnStart() override;
};
