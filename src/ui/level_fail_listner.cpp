#include "ui/level_fail_listner.h"

#include <algorithm>
#include <string>

#include "ads/ad_service.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/time_manager.h"
#include "global/coin_ledger.h"
#include "global/constants.h"
#include "global/pref_keys.h"
#include "platform/scene/component_registry.h"
#include "ui/game_manager.h"
#include "ui/hud_listner.h"
#include "ui/level_screens.h"
#include "ui/sounds_manager.h"

namespace {

// The level's own clock ended it, rather than a miss: the timer on the HUD's time bar ran out.
bool TimeRanOut() {
  // The bar may be unset or carry no TimeManager; either case counts as not timed out, so the
  // panel falls back to "LEVEL FAILED".
  const auto& bar = HUDListner::Instance().TimeBar;
  const TimeManager* timer = bar ? bar->GetComponent<TimeManager>() : nullptr;
  return timer && timer->ranOut();
}

}  // namespace

void LevelFailListner::OnEnable() {
  GameplayController::Instance().HUD_Status(false);
  const bool timeUp = TimeRanOut();
  if (reasonTxt) reasonTxt->text = timeUp ? "TIME UP" : "LEVEL FAILED";
  // "So close" only where it was: a level without a goal gets a word on the shot instead.
  if (hintTxt)
    hintTxt->text = timeUp                                     ? timeUpHint
                    : HUDListner::Instance().GoalsScored() > 0 ? closeHint
                                                               : noGoalHint;
}

void LevelFailListner::OnDisable() {
  GameplayController::Instance().HUD_Status(true);
  // Left before its count-up ended (Home or Restart, a scene load, the game's end), the panel
  // still pays what it shows as earned.
  if (!started()) return;
  curearnedBonus = earnedBonus;
  if (cashearnedTxt) cashearnedTxt->text = std::to_string(curearnedBonus);
  Pay();
}

void LevelFailListner::OnStart() {
  AdService::ShowOrLoadInterstitial(engine());
  Constants::FBAnalytic_EventLevel_Fail(
      Constants::GetCurGameModeName(Constants::Getprefs(PrefKeys::kLastSelectedMode)),
      Constants::Getprefs(PrefKeys::kLastSelectedLevel));
  StartRoutine(CR_CoinsAnimation());
}

engine::Routine LevelFailListner::CR_CoinsAnimation() {
  co_await engine::WaitSeconds{1};
  while (curearnedBonus < earnedBonus) {
    // The last step may be short, so the count ends on the coins paid.
    curearnedBonus = std::min(curearnedBonus + coinIncVal, earnedBonus);
    if (cashearnedTxt) cashearnedTxt->text = std::to_string(curearnedBonus);
    if (SoundsManager* sounds = SoundsManager::Instance())
      sounds->PlaySound(sounds->CoinscollectSound);
    co_await engine::WaitSeconds{0.012345};
  }
  Pay();
}

void LevelFailListner::Pay() {
  if (paid_) return;
  paid_ = true;
  CoinLedger::Add(earnedBonus);
}

void LevelFailListner::OnPress_Home() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "_LevelFail_Home_Pressed");
  LevelScreens::Leave("MainMenu", 2);
  gameObject().SetActive(false);
}

void LevelFailListner::OnPress_Restart() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "_LevelFail_Restart_Pressed");
  LevelScreens::Leave(GameManager::Get_CurrentModeScenename(), 2);
  gameObject().SetActive(false);
}

void LevelFailListner::Reflect(engine::TypeBuilder<LevelFailListner>& t) {
  t.Field("cashearnedTxt", &LevelFailListner::cashearnedTxt)
      .Field("reasonTxt", &LevelFailListner::reasonTxt)
      .Field("hintTxt", &LevelFailListner::hintTxt)
      .Field("timeUpHint", &LevelFailListner::timeUpHint)
      .Field("closeHint", &LevelFailListner::closeHint)
      .Field("noGoalHint", &LevelFailListner::noGoalHint)
      .Field("earnedBonus", &LevelFailListner::earnedBonus, {0, 100000})
      .Field("coinIncVal", &LevelFailListner::coinIncVal, {1, 1000})
      .Operation("OnPress_Home", &LevelFailListner::OnPress_Home)
      .Operation("OnPress_Restart", &LevelFailListner::OnPress_Restart);
}
