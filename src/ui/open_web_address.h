#pragma once

#include <string>

#include "platform/core/result.h"

namespace engine {
class Engine;
}  // namespace engine

// Only an http or https address may be opened: a file, a script or another program's scheme
// named by data would reach the system's opener. The error quotes what was given.
engine::Status CheckWebAddress(const std::string& url);

// Hands a configured web address to the device's browser (only an info line in a headless
// run). An empty address, from an unsound configuration, opens nothing.
void OpenWebAddress(const engine::Engine& engine, const std::string& url);
