#pragma once

#include "platform/core/engine.h"

// The values of one level, on its level object.
class LevelHandler : public engine::Behaviour<LevelHandler> {
 public:
  bool HasTime = false;
  int ShotChance = 0;
  int TotalGoal = 0;

  void OnStart() override;
};
