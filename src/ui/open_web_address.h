#pragma once

#include <string>

namespace engine {
class Engine;
}  // namespace engine

// Hands a configured web address to the device's browser (only an info line in a headless
// run). An empty address, from an unsound configuration, opens nothing.
void OpenWebAddress(const engine::Engine& engine, const std::string& url);
