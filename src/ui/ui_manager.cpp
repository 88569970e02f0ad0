/*
 * Moves through uiList with curUiIndex as the position and curUIObj as the panel to hide at the
 * next change. Every move ends in ShowUI, which checks both the current position and the requested
 * one. The step operations change curUiIndex before they call it, so the two are equal there.
 */
#include "ui/ui_manager.h"

#include "platform/scene/component_registry.h"
#include "ui/game_manager.h"
#include "ui/sounds_manager.h"

void UIManager::OnCreate() {
  GenericSingletonClass::OnCreate();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayMusic_Menu();
  curUiIndex = 0;
  // curUIObj is normally still empty here, so the first panel is shown and nothing is hidden. An
  // empty uiList leaves both as they are.
  ShowUI(0);
}

void UIManager::ShowUI(int _index) {
  if (!InList(curUiIndex) || !InList(_index)) return;
  const Panel& panel = uiList[static_cast<size_t>(_index)];
  if (panel) panel->SetActive(true);
  // After the activation: asking for the current panel leaves it hidden.
  if (curUIObj) curUIObj->SetActive(false);
  curUiIndex = _index;
  curUIObj = panel;
}

void UIManager::ShowNextUI() {
  curUiIndex += 1;
  if (curUiIndex < static_cast<int>(uiList.size())) {
    ShowUI(curUiIndex);
  } else if (Gameplay_Loading) {
    // Past the last panel curUiIndex stays at the list's size, so ShowUI ignores jumps until a
    // step back brings it into the list.
    Gameplay_Loading->SetActive(true);
  }
}

void UIManager::ShowPrevUI() {
  curUiIndex -= 1;
  if (curUiIndex >= 0) {
    ShowUI(curUiIndex);
  } else {
    // Undoes the step, so going back from the first panel changes nothing.
    curUiIndex = 0;
  }
}

void UIManager::DirectShowShop() {
  // Stays set until someone calls DirectShowingShop(false); ShowUI does not touch it.
  directShowingShop = true;
  ShowUI(shopIndex);
}

void UIManager::DirectShowShopAfterLevelComplete() {
  directShowingShop = true;
  // ShowUI hides only curUIObj, so other panels still active are switched off here.
  for (const Panel& panel : uiList)
    if (panel) panel->SetActive(false);
  ShowUI(shopIndex);
}

void UIManager::DirectShowMain() {
  ShowUI(0);
}

void UIManager::Load_NextScene(const std::string& scenename, float _delay) {
  GameManager::Instance().Load_Scene(scenename, _delay);
}

void UIManager::Reflect(engine::TypeBuilder<UIManager>& t) {
  t.Field("uiList", &UIManager::uiList)
      .Field("shopIndex", &UIManager::shopIndex)
      .Field("MessagePopup", &UIManager::MessagePopup)
      .Field("LowCoinUnlockCar_Panel", &UIManager::LowCoinUnlockCar_Panel)
      .Field("Quit_Panel", &UIManager::Quit_Panel)
      .Field("Settings_Panel", &UIManager::Settings_Panel)
      .Field("Shop_Panel", &UIManager::Shop_Panel)
      .Field("AvataarSelection", &UIManager::AvataarSelection)
      .Field("ThemeSelection", &UIManager::ThemeSelection)
      .Field("PrivacyPolicy", &UIManager::PrivacyPolicy)
      .Field("Gameplay_Loading", &UIManager::Gameplay_Loading)
      .Field("UIDummy_Loading", &UIManager::UIDummy_Loading)
      .Operation("ShowUI", &UIManager::ShowUI)
      .Operation("ShowNextUI", &UIManager::ShowNextUI)
      .Operation("ShowPrevUI", &UIManager::ShowPrevUI)
      .Operation("DirectShowShop", &UIManager::DirectShowShop)
      .Operation("DirectShowShopAfterLevelComplete", &UIManager::DirectShowShopAfterLevelComplete)
      .Operation("DirectShowMain", &UIManager::DirectShowMain)
      .Operation("DirectShowLevelSelection", &UIManager::DirectShowLevelSelection)
      .Operation("ShowBanner", &UIManager::ShowBanner);
}
