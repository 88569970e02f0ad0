/*
 * Ties the fields of two data-only components to the text names under which the type builder lists
 * them.
 */
#include "platform/scene/component_registry.h"
#include "progression/levels_data.h"
#include "progression/levels_thumbnail.h"

void LevelsThumbnail::Reflect(engine::TypeBuilder<LevelsThumbnail>& t) {
  t.Field("thumbnails", &LevelsThumbnail::thumbnails);
}

void LevelsData::Reflect(engine::TypeBuilder<LevelsData>& t) {
  t.Field("Lives", &LevelsData::Lives).Field("Hascutscene", &LevelsData::Hascutscene);
}
