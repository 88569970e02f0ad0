/*
 * Fills the level grid from saved progress and takes the player from there to the game scene.
 * Enabling the panel runs RefreshView, which reads the selected mode and that mode's progress from
 * the prefs. A level press stores the chosen level, moves to the next UI and shows the play
 * button; the scene is loaded later, by OnPress_Play.
 */
#include "progression/level_selection_listner.h"

#include <string>

#include "ads/ad_service.h"
#include "global/constants.h"
#include "platform/core/log.h"
#include "platform/scene/component_registry.h"
#include "progression/level_button_listner.h"
#include "progression/panel_steps.h"
#include "ui/ui_manager.h"

void LevelSelectionListner::RefreshView() {
  engine::Log::Info("Refresh");
  InitLevelButtonsState();
  UpdateTxts();
}

void LevelSelectionListner::InitLevelButtonsState() {
  if (!content) return;
  // All slots are hidden first, so those beyond this mode's level count do not stay visible from a
  // mode with more levels.
  for (engine::GameObject* child : content->children()) child->SetActive(false);
  const int m = Constants::Getprefs(Constants::lastselectedMode);
  // The key is the base name followed by the mode number, which gives each mode its own progress.
  const int u = Constants::Getprefs(std::string(Constants::lastUnlockedLevel) + std::to_string(m));
  // A mode outside the table counts as having no levels and leaves the grid empty.
  const int count = m >= 0 && m < static_cast<int>(Constants::TotallevelofMode.size())
                        ? Constants::TotallevelofMode[static_cast<size_t>(m)]
                        : 0;
  const std::vector<engine::GameObject*> children = content->children();
  // Both limits are needed: 10 levels with 8 child objects fill 8 slots, and 5 levels leave 3 of
  // them hidden.
  for (int k = 0; k < count && k < static_cast<int>(children.size()); ++k) {
    engine::Log::Info("InitLevelButtonsState");
    engine::GameObject& child = *children[static_cast<size_t>(k)];
    child.SetActive(true);
    LevelButtonListner* button = child.GetComponent<LevelButtonListner>();
    if (!button) continue;
    button->Set_LevleNameTxt(k + 1);
    button->Lock_Status(true);
    // The stored value is a zero-based index that is itself open. With u at 2, buttons 1 to 3 are
    // unlocked, button 3 is highlighted, and button 4 onwards is locked.
    if (k == u) {
      button->Lock_Status(false);
      button->Hover_status(true);
    } else {
      button->Lock_Status(k > u);
      button->Hover_status(false);
    }
  }
}

void LevelSelectionListner::UpdateTxts() {
  panel::SetText(coinsTxt, std::to_string(Constants::Getprefs(Constants::Totalreward)));
  panel::SetText(daimondTxt, std::to_string(Constants::Getprefs(Constants::Daimond)));
}

void LevelSelectionListner::OnPress_LevelButton(engine::GameObject* button) {
  if (!content || !button) return;
  const std::vector<engine::GameObject*>& children = content->children();
  // The level is the button's position among the children of content, so reordering them in the
  // scene changes which level a button starts. The button labelled 1 is stored as 0, and an object
  // that is not a direct child changes nothing.
  for (size_t k = 0; k < children.size(); ++k) {
    if (children[k] != button) continue;
    Constants::SetPref(Constants::lastselectedLevel, static_cast<int>(k));
    UIManager::Instance().ShowNextUI();
    panel::Show(PlayButon, true);
    loadAds();
    return;
  }
}

void LevelSelectionListner::Levellock() {
  panel::Message("This Level is currently locked.Please Play before Previous Level", "LEVEL LOCKED",
                 false);
}

void LevelSelectionListner::OnPress_Play() {
  panel::Click();
  Loadscene();
  loadAds();
}

void LevelSelectionListner::Loadscene() {
  engine().LoadScene(size_t{2});
}

void LevelSelectionListner::OnPress_Back() {
  panel::Click();
  UIManager::Instance().ShowPrevUI();
  AdService::ShowOrLoadInterstitial(engine());
}

void LevelSelectionListner::loadAds() {
  AdService::Use(engine(), [](MediationHandler& ads) { ads.LoadInterstitial(); });
}

void LevelSelectionListner::Reflect(engine::TypeBuilder<LevelSelectionListner>& t) {
  t.Field("content", &LevelSelectionListner::content)
      .Field("coinsTxt", &LevelSelectionListner::coinsTxt)
      .Field("daimondTxt", &LevelSelectionListner::daimondTxt)
      .Field("PlayButon", &LevelSelectionListner::PlayButon)
      .Field("ModesLevelsthumbnails", &LevelSelectionListner::ModesLevelsthumbnails)
      .Operation("RefreshView", &LevelSelectionListner::RefreshView)
      .Operation("OnPress_Play", &LevelSelectionListner::OnPress_Play)
      .Operation("Loadscene", &LevelSelectionListner::Loadscene)
      .Operation("OnPress_Back", &LevelSelectionListner::OnPress_Back)
      .Operation("UnlockNextLevel_WatchVideo", &LevelSelectionListner::UnlockNextLevel_WatchVideo)
      .Operation("OnPress_Shop", &LevelSelectionListner::OnPress_Shop);
}
