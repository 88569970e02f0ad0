#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace engine {

class Engine;

// A named point of the game on the screen (pixels, origin bottom-left), or none when the game
// has no such thing just now.
struct ScreenPoint {
  std::string name;
  std::optional<glm::vec2> at;
};

// Writes what a test or a bot needs to aim and press: every control active in the scene on a
// canvas (path, screen rectangle, text, interactable) and the game's named points, as JSON.
Status WriteScreenDump(const std::filesystem::path& file, const Engine& engine,
                       const glm::vec2& screenSize, const std::vector<ScreenPoint>& points);

}  // namespace engine
