#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Writes RGBA8 rows given bottom row first (as GL reads them) as a PNG, top row first, with
// the alpha made opaque. Creates missing folders. An error line and false on failure.
bool WritePng(const std::filesystem::path& png, const glm::ivec2& size,
              std::vector<uint8_t> bottomUpRgba);

// Reads the window's framebuffer and writes it as above.
bool SaveWindowPng(const std::filesystem::path& png, const glm::ivec2& size);

}  // namespace engine
