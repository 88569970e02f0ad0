#pragma once

#include "platform/core/engine.h"

// Marks a ball made by the launcher; a ball can be pressed once, and is launched at most once.
class ShotBall : public engine::Behaviour<ShotBall> {
 public:
  bool isActive() const { return isActive_; }
  void isActive(bool value) { isActive_ = value; }
  void ChangeActive() { isActive_ = true; }

  // True once the launcher has let the ball go.
  bool launched() const { return launched_; }
  void MarkLaunched() { launched_ = true; }

 private:
  bool isActive_ = false;
  bool launched_ = false;
};
