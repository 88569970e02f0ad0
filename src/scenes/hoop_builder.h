#pragma once

#include <glm/glm.hpp>

#include "scenes/gameplay_look.h"
#include "scenes/scene_kit.h"
#include "scriptable/level_table.h"

namespace scenes {

// The hoop's size in the court: its rim (a ring of radius 1.046 in the hoop's own frame) comes
// out at 0.58 in radius, wide enough for a ball of 0.25 to drop through with room to spare.
inline constexpr float kHoopScale = 0.55f;

// A hoop facing the shooter with its rim's centre at row.rim: stand, board, rim, net and the
// goal trigger with its star burst. Returns the object that carries GoalHoop.
engine::GameObject& BuildHoop(SceneKit& kit, engine::GameObject& parent, const LevelRow& row,
                              const GameplayLook& look);

}  // namespace scenes
