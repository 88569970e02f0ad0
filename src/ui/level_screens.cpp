/*
 * Gives the in-level panels one click sound, one event prefix and one way out of a level.
 */
#include "ui/level_screens.h"

#include "global/constants.h"
#include "global/pref_keys.h"
#include "ui/game_manager.h"
#include "ui/hud_listner.h"
#include "ui/sounds_manager.h"

namespace LevelScreens {

std::string EventPrefix() {
  return Constants::GetCurGameModeName(Constants::Getprefs(PrefKeys::kLastSelectedMode)) + "_" +
         std::to_string(Constants::Getprefs(PrefKeys::kLastSelectedLevel));
}

void Click() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->GameUIclicks);
}

void Leave(const std::string& scene, float delay) {
  if (auto* cover = HUDListner::Instance().Loadingpanel.get()) cover->SetActive(true);
  GameManager& manager = GameManager::Instance();
  // The routine runs on GameManager, not on the calling panel, so a panel may hide itself right
  // after this call.
  manager.StartRoutine(manager.CR_LoadScene(scene, delay));
}

}  // namespace LevelScreens
