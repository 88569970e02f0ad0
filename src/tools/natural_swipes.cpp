#include "tools/natural_swipes.h"

#include <string>

#include "global/pref_keys.h"
#include "platform/render/camera.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "shooting/goal_area.h"
#include "shooting/goal_hoop.h"
#include "shooting/shooter.h"

namespace {

// A fixed wobble in [-1, 1]: the same table on every run, yet no two neighbours alike.
float Wobble(int i, int salt) {
  const unsigned h =
      (static_cast<unsigned>(i) * 2654435761u) ^ (static_cast<unsigned>(salt) * 40503u);
  return static_cast<float>((h >> 8) % 2001u) / 1000.0f - 1.0f;
}

// About a fingertip either way on a phone held upright: 16 pixels of 450 at 540x960.
constexpr float kSideWobble = 0.035f;
constexpr float kHeightWobble = 0.04f;

// How long a level gives its first ball to roll onto the shot point, and a shot to land.
constexpr double kReadySeconds = 3;
constexpr double kLandingSeconds = 4;

}  // namespace

std::vector<NaturalSwipe> NaturalSwipes() {
  std::vector<NaturalSwipe> swipes;
  int i = 0;
  for (float seconds : {0.08f, 0.14f, 0.2f, 0.26f, 0.32f, 0.38f, 0.45f})
    for (float height : {0.5f, 0.68f, 0.86f, 1.04f, 1.18f}) {
      ++i;
      swipes.push_back(
          {seconds, height + kHeightWobble * Wobble(i, 1), kSideWobble * Wobble(i, 2)});
    }
  return swipes;
}

std::vector<NaturalSwipe> WildSwipes() {
  std::vector<NaturalSwipe> swipes;
  for (float seconds : {0.1f, 0.25f, 0.42f}) {
    // More than half a rim's width off at the rim: 70 pixels at 540x960.
    for (float side : {-0.155f, 0.155f}) swipes.push_back({seconds, 0.9f, side});
    swipes.push_back({seconds, 2.6f, 0});
  }
  return swipes;
}

bool SwipeScores(scenes::GameRuntime& game, int mode, int level, const NaturalSwipe& swipe,
                 int fps) {
  engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, mode);
  engine::Prefs::SetInt(PrefKeys::kLastSelectedLevel, level);
  game.engine.LoadScene("GamePlay" + std::to_string(mode + 1));
  const float dt = 1.0f / static_cast<float>(fps);
  game.Step(dt);
  Shooter* shooter = game.engine.FindFirstActive<Shooter>();
  GoalHoop* hoop = game.engine.FindFirstActive<GoalHoop>();
  if (!shooter || !hoop || !shooter->cameraForShooter) return false;
  for (int i = 0; i < kReadySeconds * fps && shooter->state() != Shooter::ShotState::Ready; ++i)
    game.Step(dt);
  engine::GameObject* ball = shooter->objBall();
  if (shooter->state() != Shooter::ShotState::Ready || !ball) return false;
  const engine::Camera& camera = *shooter->cameraForShooter;
  const glm::vec2 from(camera.WorldToScreenPoint(ball->transform().position()));
  const glm::vec2 rim(
      camera.WorldToScreenPoint(hoop->transform().TransformPoint(GoalHoop::RingCenter())));
  game.gestures.Swipe(
      from,
      from + (rim - from) * swipe.height + glm::vec2(swipe.side * glm::distance(rim, from), 0),
      swipe.seconds);
  const double end = game.engine.time().unscaledTime + swipe.seconds + kLandingSeconds;
  while (game.engine.time().unscaledTime < end) game.Step(dt);
  const GoalArea* goal = hoop->gameObject().GetComponentInChildren<GoalArea>();
  return goal && goal->score() > 0;
}
