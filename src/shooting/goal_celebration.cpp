#include "shooting/goal_celebration.h"

#include "platform/scene/component_registry.h"
#include "shooting/net_swish.h"
#include "shooting/shot_ball.h"
#include "ui/goal_pop.h"
#include "ui/sounds_manager.h"

void GoalCelebration::OnTriggerEnter(engine::Component& other) {
  // The same balls the GoalArea beside it counts.
  if (!other.gameObject().GetComponent<ShotBall>()) return;
  if (net) net->Swish();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->netSwish);
  // The HUD's pop, when the scene has one; a goal is rare enough to look it up each time.
  if (GoalPop* pop = engine().FindFirstActive<GoalPop>()) pop->Show();
}

void GoalCelebration::Reflect(engine::TypeBuilder<GoalCelebration>& t) {
  t.Field("net", &GoalCelebration::net);
}
