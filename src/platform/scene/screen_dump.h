#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/ui/ui_box.h"

namespace engine {

class Engine;

// A named point of the game on the screen (pixels, origin bottom-left), or none when the game
// has no such thing just now.
struct ScreenPoint {
  std::string name;
  std::optional<glm::vec2> at;
};

// A banner view on the screen: its ad unit, what it covers (pixels, origin bottom-left) and
// whether its ad has come.
struct ScreenBanner {
  std::string unitId;
  UiBox rect;
  bool loaded = false;
};

// Writes what a test or a bot needs to aim and press: every control active in the scene on a
// canvas (path, screen rectangle, text, interactable), the game's named points and the banner
// views over the game (which take the presses that land on them), as JSON.
Status WriteScreenDump(const std::filesystem::path& file, const Engine& engine,
                       const glm::vec2& screenSize, const std::vector<ScreenPoint>& points,
                       const std::vector<ScreenBanner>& banners = {});

}  // namespace engine
