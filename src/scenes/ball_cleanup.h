#pragma once

#include "platform/core/engine.h"

namespace scenes {

// Launched balls tidy themselves away once they have had their chance, so a long session does
// not fill the court; a ball that falls off the world goes at once.
class BallCleanup : public engine::Behaviour<BallCleanup> {
 public:
  float secondsAfterPress = 6.0f;
  float lowestY = -5.0f;

  void OnFrame() override;

 private:
  double pressedAt_ = -1;
};

}  // namespace scenes
