#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <span>

namespace engine {

// Writes RGBA8 pixels, top row first, as a PNG that keeps their alpha. Creates missing folders.
// An error line and false on failure.
bool WriteRgbaPng(const std::filesystem::path& png, const glm::ivec2& size,
                  std::span<const uint8_t> rgba);

}  // namespace engine
