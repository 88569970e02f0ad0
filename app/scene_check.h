#pragma once

#include <optional>
#include <ostream>

#include "platform/scene/scene_catalog.h"

namespace app {

// Reads every scene file and builds each without running it. Every fault goes to `errors`, one
// a line, naming file, object path and field; then nothing is returned.
std::optional<engine::SceneCatalog> LoadCheckedScenes(std::ostream& errors);

// `rimshot check`: 0 when every scene file, the ad configuration and the web addresses are
// sound, 2 after listing every fault.
int RunCheckCommand();

}  // namespace app
