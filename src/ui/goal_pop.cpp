/*
 * Runs a timed pop-up: showing it picks a word and sets a clock to 0, and each frame turns the
 * clock into a scale and an alpha. A negative clock means nothing is showing.
 */
#include "ui/goal_pop.h"

#include <algorithm>

#include "platform/scene/component_registry.h"

void GoalPop::OnStart() {
  // Show may come before the start; a pop already running must stay visible.
  if (!showing() && group) group->alpha = 0;
}

void GoalPop::Show() {
  if (label && !words.empty())
    label->text =
        words[static_cast<size_t>(engine().random().Range(0, static_cast<int>(words.size())))];
  elapsed_ = 0;
  Apply(0);
}

void GoalPop::OnFrame() {
  if (!showing()) return;
  elapsed_ += engine().time().deltaTime;
  if (elapsed_ >= seconds) {
    elapsed_ = -1;
    if (group) group->alpha = 0;
    return;
  }
  Apply(seconds > 0 ? elapsed_ / seconds : 1);
}

void GoalPop::Apply(float t) {
  // In with an overshoot over the first fifth, held, then out over the last third.
  const float in = std::min(t / 0.2f, 1.0f);
  // Grows from 0.5 to 1.0, passing it on the way: in = 0.75 gives about 1.05.
  const float scale = 0.5f + 0.5f * in + 0.25f * std::sin(in * 3.14159f);
  if (auto* rect = gameObject().GetComponent<engine::UiRect>()) rect->scale = scale;
  if (group) group->alpha = t < 0.66f ? 1.0f : std::max(0.0f, (1.0f - t) / 0.34f);
}

void GoalPop::Reflect(engine::TypeBuilder<GoalPop>& t) {
  t.Field("words", &GoalPop::words)
      .Field("seconds", &GoalPop::seconds, {0.0f, 10.0f})
      .Field("label", &GoalPop::label)
      .Field("group", &GoalPop::group)
      .Operation("Show", &GoalPop::Show);
}
