/*
 * Hands the level's values over when its object starts: it registers with the GameplayController,
 * copies the limits to the HUD and resets the counters. The limits go in before the counters, so a
 * reset already sees this level's totals.
 */
#include "gameplay/level_handler.h"

#include "gameplay/gameplay_controller.h"
#include "platform/scene/component_registry.h"
#include "ui/hud_listner.h"

void LevelHandler::OnStart() {
  GameplayController::Instance().Levelhandler(this);
  HUDListner& hud = HUDListner::Instance();
  hud.Set_TimeStatus(HasTime);
  hud.TotalChance = ShotChance;
  hud.Totalgoal = TotalGoal;
  hud.Set_Shootcounter(0);
  hud.set_statusLevelCounter(true);
  hud.Set_goalcounter(0);
}

void LevelHandler::Reflect(engine::TypeBuilder<LevelHandler>& t) {
  t.Field("HasTime", &LevelHandler::HasTime)
      .Field("ShotChance", &LevelHandler::ShotChance, {0, kMostPerLevel})
      .Field("TotalGoal", &LevelHandler::TotalGoal, {0, kMostPerLevel});
}
