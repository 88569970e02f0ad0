#include "gameplay/levels_manager.h"

#include <string>

#include "global/pref_keys.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"

void LevelsManager::SpawnLevel() {
  const int level = engine::Prefs::GetInt(PrefKeys::kLastSelectedLevel);
  // A saved level without an object is a data fault: play nothing rather than crash.
  if (level < 0 || static_cast<size_t>(level) >= Levels.size() || !Levels[level]) return;
  Levels[static_cast<size_t>(level)]->SetActive(true);
}

void LevelsManager::Reflect(engine::TypeBuilder<LevelsManager>& t) {
  t.Field("Levels", &LevelsManager::Levels)
      // The level number indexes the list: one missing or doubled entry would shift every
      // later level onto another's object.
      .Check([](const LevelsManager& m) -> engine::Status {
        if (m.Levels.size() != static_cast<size_t>(kLevelCount))
          return engine::Fail("Levels holds " + std::to_string(m.Levels.size()) +
                              " objects; a mode has " + std::to_string(kLevelCount) + " levels");
        for (size_t i = 0; i < m.Levels.size(); ++i)
          for (size_t k = 0; k < i; ++k)
            if (m.Levels[k] == m.Levels[i])
              return engine::Fail("Levels lists " + m.Levels[i]->Path() + " as level " +
                                  std::to_string(k) + " and level " + std::to_string(i));
        return {};
      })
      .Operation("SpawnLevel", &LevelsManager::SpawnLevel)
      .Operation("LevelStartHandling", &LevelsManager::LevelStartHandling);
}
