#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/screen_dump.h"

namespace scenes {

// Where a player would aim and press in the scene now: the launcher's ball, the rim's center
// and the shot point, on the screen of the launcher's camera; none outside a gameplay scene.
std::vector<engine::ScreenPoint> GamePoints(engine::Engine& engine);

}  // namespace scenes
