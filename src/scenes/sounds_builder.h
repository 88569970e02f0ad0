#pragma once

#include "platform/core/engine.h"

namespace scenes {

// Makes the run's sound manager, with its two players and the synthesised clips, unless one
// is already alive: it survives loads, so only the first scene that asks makes it.
void EnsureSoundsManager(engine::Engine& engine);

}  // namespace scenes
