#include "shooting/ball_cleanup.h"

#include "platform/scene/component_registry.h"
#include "shooting/shot_ball.h"

void BallCleanup::OnFrame() {
  if (transform().position().y < lowestY) {
    engine().Destroy(gameObject());
    return;
  }
  const double now = engine().time().time;
  if (launchedAt_ < 0) {
    // The launcher adds the marker after the copy is made, so it is looked for until found.
    if (!marker_) marker_ = gameObject().GetComponent<ShotBall>();
    if (!marker_ || !marker_->launched()) return;
    launchedAt_ = now;
  }
  if (now - launchedAt_ > secondsAfterLaunch) engine().Destroy(gameObject());
}

void BallCleanup::Reflect(engine::TypeBuilder<BallCleanup>& t) {
  t.Field("secondsAfterLaunch", &BallCleanup::secondsAfterLaunch)
      .Field("lowestY", &BallCleanup::lowestY);
}
