#pragma once

#include "platform/core/engine.h"

namespace scenes {

// A small scene that shows the loop working: a spinning object and a heartbeat log line.
void BuildDemo(engine::Engine& engine);

}  // namespace scenes
