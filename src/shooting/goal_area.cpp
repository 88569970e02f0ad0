#include "shooting/goal_area.h"

#include "global/haptic_pulse.h"
#include "global/pref_keys.h"
#include "platform/render/particle_system.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "shooting/shot_ball.h"
#include "ui/hud_listner.h"

void GoalArea::OnTriggerEnter(engine::Component& other) {
  if (!other.gameObject().GetComponent<ShotBall>()) return;
  score_ += 1;
  if (psStar) psStar->Play();
  if (engine::Prefs::GetInt(PrefKeys::kLastSelectedMode) != 1) return;
  HapticPulse(engine(), 0.2f);
  HUDListner::Instance().Set_goalcounter(score_);
}

void GoalArea::Reflect(engine::TypeBuilder<GoalArea>& t) {
  t.Field("psStar", &GoalArea::psStar);
}
