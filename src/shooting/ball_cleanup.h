#pragma once

#include "platform/core/engine.h"

class ShotBall;

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Launched balls tidy themselves away once they have had their chance, so a long session does
// not fill the court; a ball that falls off the world goes at once. A ball the launcher still
// holds is the launcher's to keep or remove, however long the press lasts.
class BallCleanup : public engine::Behaviour<BallCleanup> {
 public:
  static void Reflect(engine::TypeBuilder<BallCleanup>& t);

  float secondsAfterLaunch = 6.0f;
  float lowestY = -5.0f;

  void OnFrame() override;

 private:
  // Once the ball is launched it stays launched: from then on only the time counts.
  double launchedAt_ = -1;
  engine::Ref<const ShotBall> marker_;
};
