#pragma once

#include "platform/core/engine.h"

// Marks a ball made by the launcher; a ball can be pressed once.
class ShotBall : public engine::Behaviour<ShotBall> {
 public:
  bool isActive() const { return isActive_; }
  void isActive(bool value) { isActive_ = value; }
  void ChangeActive() { isActive_ = true; }

 private:
  bool isActive_ = false;
};
