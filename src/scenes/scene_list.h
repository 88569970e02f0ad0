#pragma once

#include "platform/core/scene_list.h"

namespace scenes {

// Every scene of the game, in load order; position 0 starts a run.
engine::SceneList MakeSceneList();

}  // namespace scenes
