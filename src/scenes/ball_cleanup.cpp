/*
 * Destroys its ball when it falls too low or its marker has been active long enough.
 */
#include "scenes/ball_cleanup.h"

#include "shooting/shot_ball.h"

namespace scenes {

void BallCleanup::OnFrame() {
  if (transform().position().y < lowestY) {
    engine().Destroy(gameObject());
    return;
  }
  const ShotBall* marker = gameObject().GetComponent<ShotBall>();
  if (!marker || !marker->isActive()) return;
  const double now = engine().time().time;
  // Negative means not yet started; the first frame with an active marker sets it.
  if (pressedAt_ < 0) pressedAt_ = now;
  if (now - pressedAt_ > secondsAfterPress) engine().Destroy(gameObject());
}

}  // namespace scenes
