#pragma once

#include "scenes/gameplay_look.h"
#include "scenes/scene_kit.h"

namespace scenes {

// The court floor, the arena around it in each of the look's themes (under a ThemeManager),
// the light and the decorations.
void BuildCourt(SceneKit& kit, const GameplayLook& look);

}  // namespace scenes
