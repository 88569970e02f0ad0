/*
 * Hides every theme object when the scene starts, then shows the one at the index saved under
 * "SelectTheme"; an index outside Themes or an empty slot leaves them all hidden.
 */
#include "gameplay/theme_manager.h"

#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"

void ThemeManager::OnStart() {
  for (auto& theme : Themes)
    if (theme) theme->SetActive(false);
  const int t = engine::Prefs::GetInt("SelectTheme");
  if (t >= 0 && static_cast<size_t>(t) < Themes.size() && Themes[static_cast<size_t>(t)])
    Themes[static_cast<size_t>(t)]->SetActive(true);
}

void ThemeManager::Reflect(engine::TypeBuilder<ThemeManager>& t) {
  t.Field("Themes", &ThemeManager::Themes);
}
