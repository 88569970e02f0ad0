#include "gameplay/levels_manager.h"

#include "platform/scene/component_registry.h"
#include "global/pref_keys.h"
#include "platform/store/prefs.h"

void LevelsManager::SpawnLevel() {
  const int level = engine::Prefs::GetInt(PrefKeys::kLastSelectedLevel);
  // A saved level without an object is a data fault: play nothing rather than crash.
  if (level < 0 || static_cast<size_t>(level) >= Levels.size() || !Levels[level]) return;
  Levels[static_cast<size_t>(level)]->SetActive(true);
}

void LevelsManager::Reflect(engine::TypeBuilder<LevelsManager>& t) {
  t.Field("Levels", &LevelsManager::Levels)
      .Operation("SpawnLevel", &LevelsManager::SpawnLevel)
      .Operation("LevelStartHandling", &LevelsManager::LevelStartHandling);
}
