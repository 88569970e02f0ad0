#pragma once

#include "platform/core/engine.h"

namespace scenes {

// The number of levels each gameplay scene holds.
inline constexpr int kLevelsPerMode = 50;

// GamePlay1 to GamePlay5 (sceneIndex 0 to 4): one builder, five looks. Each plays the levels of
// its mode from the level table.
void BuildGameplay(engine::Engine& engine, int sceneIndex);

}  // namespace scenes
