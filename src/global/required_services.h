#pragma once

#include "platform/core/result.h"

namespace engine {
class Engine;
}

// The services the game's components look up and cannot do without: the screen, the pointer,
// the physics world, the audio device, the clips, the haptics and the analytics SDK. Checked
// once, when the runtime has wired them; the error names every one that is missing. Any other
// service is optional and every lookup of it has a fallback.
engine::Status CheckRequiredServices(const engine::Engine& engine);
