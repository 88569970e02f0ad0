#include "ui/game_manager.h"

#include "global/constants.h"
#include "global/pref_keys.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"

void GameManager::OnStart() {
  engine().DontDestroyOnLoad(gameObject());
}

void GameManager::Load_Scene(const std::string& scenename, float _delay) {
  StartRoutine(CR_LoadScene(scenename, _delay));
}

engine::Routine GameManager::CR_LoadScene(std::string _sceneIndex, float duration) {
  Constants::Permanent_Logs("Loading Scene");
  const unsigned long long loadsBefore = engine().scenesLoaded();
  co_await engine::WaitSeconds{duration};
  // A player who has moved on to another scene meanwhile (on from the menu to a level, say)
  // is not taken back; a load now would also cut off the loading screen's own load and leave
  // its cover up for good.
  if (engine().scenesLoaded() != loadsBefore) co_return;
  engine().LoadScene(_sceneIndex);
}

std::string GameManager::Get_CurrentModeScenename() {
  switch (engine::Prefs::GetInt(PrefKeys::kLastSelectedMode)) {
    case 1:
      return "GamePlay2";
    case 2:
      return "GamePlay3";
    case 3:
      return "GamePlay4";
    case 4:
      return "GamePlay5";
    default:
      return "GamePlay1";
  }
}

void GameManager::Reflect(engine::TypeBuilder<GameManager>&) {}
