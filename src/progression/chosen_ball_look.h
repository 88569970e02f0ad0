#pragma once

#include "platform/core/engine.h"

// On the shot ball: wears the texture of the ball the player chose ("LastSelectedVehicle"),
// so a bought ball is the one played with.
class ChosenBallLook : public engine::Behaviour<ChosenBallLook> {
 public:
  void OnCreate() override;
};
