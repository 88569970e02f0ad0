#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// On a Ball Image: shows the ball the player chose ("LastSelectedVehicle") in its own painted
// texture, turning about its axis (the loading screen's ball).
class ChosenBallPicture : public engine::Behaviour<ChosenBallPicture> {
 public:
  static void Reflect(engine::TypeBuilder<ChosenBallPicture>& t);

  // Turns a second, in real time: a loading screen turns on while game time may stand still.
  float turnsPerSecond = 0.0f;

  void OnEnable() override;
  void OnFrame() override;
};
