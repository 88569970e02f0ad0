/*
 * Follows a launched ball one physics step at a time and marks it done, for good, when it lands
 * below the goal or lies still.
 */
#include "shooting/shot_ball.h"

#include "platform/physics/rigidbody.h"
#include "shooting/goal_area.h"

void ShotBall::MarkLaunched() {
  launched_ = true;
  done_ = false;
  stillSeconds_ = 0;
  stepsSeen_ = 0;
  body_ = gameObject().GetComponent<engine::Rigidbody>();
  const GoalArea* goal = engine().FindFirstActive<GoalArea>();
  goal_ = goal ? &goal->gameObject() : nullptr;
}

void ShotBall::OnPhysicsStep() {
  if (!launched_ || done_ || !body_) return;
  const glm::vec3 velocity = body_->velocity();
  // The launch sets the velocity after the marker hears of it: the first step only looks.
  const bool belowGoal = goal_ && transform().position().y < goal_->transform().position().y;
  // Falling at -6 and then at -5 is a rise of 1, above kKick: a landing.
  if (stepsSeen_++ > 0 && belowGoal && velocity.y - lastVerticalSpeed_ > kKick) done_ = true;
  lastVerticalSpeed_ = velocity.y;
  // One faster step restarts the count, so a brief slow moment at the top of the flight does not
  // end it.
  stillSeconds_ =
      glm::length(velocity) < kStillSpeed ? stillSeconds_ + engine().time().fixedDeltaTime : 0.0f;
  if (stillSeconds_ >= kStillSeconds) done_ = true;
}
