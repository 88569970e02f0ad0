/*
 * Keeps the goal and shot tallies on screen and passes a reached limit on to the gameplay
 * controller. The counter setters take absolute counts, redraw "count/limit" and then test the
 * limit, so Totalgoal and TotalChance must hold the level's values before the first count arrives.
 * The pause, fail and complete handlers open their panels, and unset references are skipped
 * throughout.
 */
#include "ui/hud_listner.h"

#include <string>

#include "ads/ad_service.h"
#include "gameplay/gameplay_controller.h"
#include "global/constants.h"
#include "global/pref_keys.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "ui/level_screens.h"
#include "ui/pause_listner.h"
#include "ui/sounds_manager.h"

namespace {

// Switches the label's parent, so whatever else sits under that parent goes with the text.
void ShowParent(const engine::Ref<engine::Text>& label, bool show) {
  if (label && label->gameObject().parent()) label->gameObject().parent()->SetActive(show);
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void HUDListner::Set_goalcounter(int goalcounter) {
  goalsScored_ = goalcounter;
  if (textgoal) textgoal->text = std::to_string(goalcounter) + "/" + std::to_string(Totalgoal);
  // Tests the count, not a change in it: with Totalgoal still 0, a count of 0 would already start
  // the completion.
  if (goalcounter >= Totalgoal) StartRoutine(GameplayController::Instance().LevelComplete_Delay(1));
}

void HUDListner::OnCreate() {
  GenericSingletonClass::OnCreate();
  ShowBanner();
}

// Regaining the focus returns at once, so nothing here closes the pause panel again.
void HUDListner::OnAppFocus(bool focused) {
  // Only while the level is played for: the HUD is hidden under the pause, revive and result
  // panels.
  if (focused || !inGameuiPanel || !inGameuiPanel->activeInHierarchy() || !PausePanel) return;
  if (auto* pause = PausePanel->GetComponent<PauseListner>()) pause->ShowWithoutAd();
}

void HUDListner::ShowBanner() {
  AdService::Use(engine(), [](MediationHandler& ads) {
    ads.ShowSmallBanner(engine::AdPosition::Bottom);
    // Asks for an interstitial ahead of its use, unless one is already waiting.
    if (!ads.IsInterstitialAdReady()) ads.LoadInterstitial();
  });
}

void HUDListner::set_StatusRadioMusic() {
  SoundsManager* sounds = SoundsManager::Instance();
  if (!sounds) return;
  // Plays first, then advances: with three tracks the calls play 0, 1, 2 and 0 again.
  sounds->PlayMusic_Game(i);
  i += 1;
  if (i >= static_cast<int>(sounds->gameBG.size())) i = 0;
}

void HUDListner::OnPress_Pause() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "Pause_sPress");
  Show(PausePanel, true);
}

void HUDListner::OnPress_Fail() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "Pause_sPress");
  Show(FailPanel, true);
}

void HUDListner::OnPress_Complete() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "Pause_sPress");
  Show(CompletePanel, true);
}

void HUDListner::OnPress_OkTutorial() {
  LevelScreens::Click();
}

void HUDListner::Set_Shootcounter(int shotcounter) {
  shotsTaken_ = shotcounter;
  if (textshot) textshot->text = std::to_string(shotcounter) + "/" + std::to_string(TotalChance);
  // The last shot's ball may still score: the controller ends the level once it cannot.
  if (shotcounter >= TotalChance) GameplayController::Instance().CheckShotsLeft();
}

void HUDListner::set_statusLevelCounter(bool val) {
  // The saved level counts from 0, so a stored 4 reads "LEVEL 5".
  if (levelText) {
    levelText->gameObject().SetActive(val);
    levelText->text =
        "LEVEL " + std::to_string(engine::Prefs::GetInt(PrefKeys::kLastSelectedLevel) + 1);
  }
  ShowParent(textshot, val);
  ShowParent(textgoal, val);
}

void HUDListner::setstatus_FadeEffect(bool _val) {
  Show(Fadeimage, _val);
}

void HUDListner::Set_TimeStatus(bool val) {
  Show(TimeBar, val);
}

// Only the limit moves: 10/10 with 3 extra becomes 10/13. No limit check runs here; the next
// Set_Shootcounter compares against the raised TotalChance.
void HUDListner::AddShots(int extra) {
  TotalChance += extra;
  if (textshot) textshot->text = std::to_string(shotsTaken_) + "/" + std::to_string(TotalChance);
}

void HUDListner::Reflect(engine::TypeBuilder<HUDListner>& t) {
  // The operations are the handlers without arguments; setters that take a count or flag are left
  // to C++ callers. The track index and both tallies are not fields, so they start from 0.
  t.Field("inGameuiPanel", &HUDListner::inGameuiPanel)
      .Field("FailPanel", &HUDListner::FailPanel)
      .Field("CompletePanel", &HUDListner::CompletePanel)
      .Field("RevivePanel", &HUDListner::RevivePanel)
      .Field("Fadeimage", &HUDListner::Fadeimage)
      .Field("levelText", &HUDListner::levelText)
      .Field("textgoal", &HUDListner::textgoal)
      .Field("textshot", &HUDListner::textshot)
      .Field("TimeBar", &HUDListner::TimeBar)
      .Field("PausePanel", &HUDListner::PausePanel)
      .Field("Loadingpanel", &HUDListner::Loadingpanel)
      .Field("RateUs_Panel", &HUDListner::RateUs_Panel)
      .Field("TotalChance", &HUDListner::TotalChance)
      .Field("Totalgoal", &HUDListner::Totalgoal)
      .Operation("ShowBanner", &HUDListner::ShowBanner)
      .Operation("set_StatusRadioMusic", &HUDListner::set_StatusRadioMusic)
      .Operation("OnPress_Pause", &HUDListner::OnPress_Pause)
      .Operation("OnPress_Fail", &HUDListner::OnPress_Fail)
      .Operation("OnPress_Complete", &HUDListner::OnPress_Complete)
      .Operation("OnPress_OkTutorial", &HUDListner::OnPress_OkTutorial);
}
