/*
 * Turns elapsed game time into a phase within one stroke-and-pause cycle and places the finger,
 * trail and label on the line between two canvas points. OnFrame first goes through the reasons to
 * stop: the stored first goal, a score above zero, a press. Only then does it advance the clock
 * and call FindEnds, which works out both end points anew each frame. Pieces without a place are
 * moved far away rather than switched off one by one.
 */
#include "ui/swipe_hint.h"

#include <algorithm>
#include <cmath>

#include "platform/device/screen.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "platform/ui/canvas.h"
#include "shooting/goal_area.h"
#include "shooting/goal_hoop.h"
#include "shooting/shooter.h"

namespace {

// Off every screen: where a piece of the gesture waits while it has no place.
constexpr glm::vec2 kAway{-1e5f};

}  // namespace

void SwipeHint::OnStart() {
  elapsed_ = 0;
  if (engine::Prefs::GetInt(kFirstGoalKey) == 1) {
    Hide();
    return;
  }
  if (gesture) gesture->SetActive(true);
  // Transparent at first, so no piece is seen where the scene left it before OnFrame places it.
  if (group) group->alpha = 0;
}

void SwipeHint::Hide() {
  if (gesture) gesture->SetActive(false);
}

void SwipeHint::OnFrame() {
  if (engine::Prefs::GetInt(kFirstGoalKey) == 1) {
    if (showing()) Hide();
    return;
  }
  // The first goal ends the lessons for good, though the hint may have gone at a press.
  if (const GoalArea* goal = engine().FindFirstActive<GoalArea>(); goal && goal->score() > 0) {
    engine::Prefs::SetInt(kFirstGoalKey, 1);
    Hide();
    return;
  }
  if (!showing()) return;
  const auto* pointer = engine().Service<engine::Pointer>();
  if (pointer && pointer->wentDown()) {
    Hide();
    return;
  }

  elapsed_ += engine().time().deltaTime;
  // The floor keeps the divisor above zero. With 0.7 s and 0.5 s the cycle is 1.2 s, so 2.0 s
  // elapsed gives phase 0.8, inside the pause.
  const float cycle = std::max(strokeSeconds + pauseSeconds, 0.01f);
  const float phase = std::fmod(elapsed_, cycle);
  // The finger eases out as a flick does, and fades in at the ball and out before the rim.
  auto progress = [this](float at) {
    const float s = std::clamp(at / std::max(strokeSeconds, 0.01f), 0.0f, 1.0f);
    // Halfway through the stroke, s = 0.5 gives 1 - 0.25 = 0.75 of the path.
    return 1.0f - (1.0f - s) * (1.0f - s);
  };
  const float s = phase / std::max(strokeSeconds, 0.01f);
  // Rises over the first 15% of the stroke and falls over the last 30%: both s = 0.075 and s =
  // 0.85 give 0.5.
  if (group) group->alpha = s >= 1 ? 0.0f : std::min({1.0f, s / 0.15f, (1.0f - s) / 0.3f});

  const bool placed = FindEnds();
  auto along = [this](float t) { return glm::mix(from_, to_, t * reach); };
  if (finger) finger->position = placed ? along(progress(phase)) : kAway;
  for (size_t k = 0; k < trail.size(); ++k) {
    if (!trail[k]) continue;
    // Each dot replays the finger's path later: at 0.04 s spacing the third runs 0.12 s behind,
    // and waits away until the phase passes that.
    const float behind = phase - trailSpacing * static_cast<float>(k + 1);
    trail[k]->position = placed && behind > 0 ? along(progress(behind)) : kAway;
  }
  // The label does not move with the phase: labelAt 0.5 and reach 0.75 put it at 0.375 of the way
  // to the rim.
  if (label) label->position = placed ? along(labelAt) + labelOffset : kAway;
}

bool SwipeHint::FindEnds() {
  const Shooter* shooter = engine().FindFirstActive<Shooter>();
  const GoalHoop* hoop = engine().FindFirstActive<GoalHoop>();
  const engine::Camera* camera = shooter ? shooter->cameraForShooter.get() : nullptr;
  const engine::GameObject* ball = shooter ? shooter->objBall() : nullptr;
  const engine::Screen* screen = engine().Service<engine::Screen>();
  const engine::Canvas* canvas = nullptr;
  for (const engine::GameObject* o = &gameObject(); o && !canvas; o = o->parent())
    canvas = o->GetComponent<engine::Canvas>();
  if (!camera || !ball || !hoop || !screen || !canvas) return false;
  const glm::vec3 from = camera->WorldToScreenPoint(ball->transform().position());
  const glm::vec3 to =
      camera->WorldToScreenPoint(hoop->transform().TransformPoint(GoalHoop::RingCenter()));
  if (from.z <= 0 || to.z <= 0) return false;  // behind the camera
  const float scale = canvas->ScaleFor(
      glm::vec2(static_cast<float>(screen->width), static_cast<float>(screen->height)));
  // The scale is a divisor below: at 2, pixel 540 becomes 270 canvas units.
  if (scale <= 0) return false;
  // The canvas's origin is the screen's bottom-left corner, in canvas units.
  from_ = glm::vec2(from) / scale;
  to_ = glm::vec2(to) / scale;
  return true;
}

void SwipeHint::Reflect(engine::TypeBuilder<SwipeHint>& t) {
  t.Field("gesture", &SwipeHint::gesture)
      .Field("finger", &SwipeHint::finger)
      .Field("trail", &SwipeHint::trail)
      .Field("group", &SwipeHint::group)
      .Field("label", &SwipeHint::label)
      .Field("labelAt", &SwipeHint::labelAt, {0.0f, 1.0f})
      .Field("labelOffset", &SwipeHint::labelOffset)
      .Field("strokeSeconds", &SwipeHint::strokeSeconds, {0.05f, 10.0f})
      .Field("pauseSeconds", &SwipeHint::pauseSeconds, {0.0f, 10.0f})
      .Field("reach", &SwipeHint::reach, {0.05f, 1.0f})
      .Field("trailSpacing", &SwipeHint::trailSpacing, {0.0f, 1.0f});
}
