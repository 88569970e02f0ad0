#pragma once

#include "platform/core/engine.h"

class HUDListner;

namespace scenes {

// The in-game HUD: level label, goal and shot counters in their frames, the time bar, the
// fade cover and the result panels.
HUDListner& BuildHud(engine::Engine& engine);

}  // namespace scenes
