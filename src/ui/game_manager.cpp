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
  co_await engine::WaitSeconds{duration};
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
