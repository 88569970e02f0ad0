/*
 * Mirrors a GL pixel buffer's rows in place and hands it to the PNG writer, or first fills such a
 * buffer from framebuffer 0. Both routes share the size check at the top of WritePng.
 */
#include "platform/render/screenshot.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/gl.h"
#include "platform/render/png_file.h"

namespace engine {

bool WritePng(const std::filesystem::path& png, const glm::ivec2& size,
              std::vector<uint8_t> bottomUpRgba) {
  const size_t row = static_cast<size_t>(size.x) * 4;
  if (size.x <= 0 || size.y <= 0 || bottomUpRgba.size() != row * static_cast<size_t>(size.y)) {
    Log::Error("Screenshot " + png.string() + " has no pixels");
    return false;
  }
  // Row y trades places with its mirror: of 5 rows, 0 swaps with 4 and 1 with 3, while row 2
  // stays.
  for (size_t y = 0; y < static_cast<size_t>(size.y) / 2; ++y)
    std::swap_ranges(bottomUpRgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                     bottomUpRgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     bottomUpRgba.end() - static_cast<std::ptrdiff_t>((y + 1) * row));
  for (size_t i = 3; i < bottomUpRgba.size(); i += 4) bottomUpRgba[i] = 255;
  return WriteRgbaPng(png, size, bottomUpRgba);
}

bool SaveWindowPng(const std::filesystem::path& png, const glm::ivec2& size) {
  std::vector<uint8_t> pixels(static_cast<size_t>(std::max(size.x, 0)) *
                              static_cast<size_t>(std::max(size.y, 0)) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // RGBA8 rows are whole multiples of 4 bytes, so no padding is added and the buffer size is
  // exact.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return WritePng(png, size, std::move(pixels));
}

}  // namespace engine
