#pragma once

#include "platform/core/engine.h"

namespace engine {
class Rigidbody;
}  // namespace engine

// Marks a ball made by the launcher; a ball can be pressed once (a press the launcher drops, for
// a tap on the UI or a level that ended, gives it back), and is launched at most once. Once
// launched it watches its own flight, so the level knows when its last ball is done.
class ShotBall : public engine::Behaviour<ShotBall> {
 public:
  // Slower than this, for kStillSeconds, a ball has come to rest wherever it is.
  static constexpr float kStillSpeed = 0.05f;
  static constexpr float kStillSeconds = 0.3f;
  // A step that raises the ball's vertical speed by more than this met something: gravity
  // alone only lowers it.
  static constexpr float kKick = 0.5f;

  bool isActive() const { return isActive_; }
  void isActive(bool value) { isActive_ = value; }
  void ChangeActive() { isActive_ = true; }

  // True once the launcher has let the ball go.
  bool launched() const { return launched_; }
  void MarkLaunched();
  // Launched and not yet done: a ball is done once it has landed (something under the hoop
  // stopped its fall) or come to rest. A ball removed from the scene is done too; whoever
  // keeps a reference to it sees that.
  bool inFlight() const { return launched_ && !done_; }

  void OnPhysicsStep() override;

 private:
  bool isActive_ = false;
  bool launched_ = false;
  bool done_ = false;
  // The goal of the level it was shot at: a landing is a stop below it.
  engine::Ref<const engine::GameObject> goal_;
  engine::Ref<const engine::Rigidbody> body_;
  int stepsSeen_ = 0;
  float lastVerticalSpeed_ = 0;
  float stillSeconds_ = 0;
};
