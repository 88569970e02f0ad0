#pragma once

#include "platform/scene/component_registry.h"

namespace scenes {

// Every component type the game's scene files may name: the engine's and the game's.
engine::ComponentRegistry MakeComponentRegistry();

}  // namespace scenes
