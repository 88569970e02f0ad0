#include "shooting/goal_area.h"

#include "global/haptic_pulse.h"
#include "platform/render/particle_system.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "shooting/shot_ball.h"
#include "ui/hud_listner.h"

void GoalArea::OnTriggerEnter(engine::Component& other) {
  if (!other.gameObject().GetComponent<ShotBall>()) return;
  score_ += 1;
  if (psStar) psStar->Play();
  // Every mode tallies its goals: the modes' unlock rules ask for progress in modes other than
  // the second, which only a tally can give.
  HapticPulse(engine(), 0.2f);
  HUDListner::Instance().Set_goalcounter(score_);
}

void GoalArea::Reflect(engine::TypeBuilder<GoalArea>& t) {
  t.Field("psStar", &GoalArea::psStar);
}
