#include "platform/render/png_file.h"

#include <stb/stb_image_write.h>

#include <system_error>

#include "platform/core/log.h"

namespace engine {

// stb_image_write's implementation comes compiled in Debian's libstb, which Dear ImGui
// already links, so it is not built a second time here.
bool WriteRgbaPng(const std::filesystem::path& png, const glm::ivec2& size,
                  std::span<const uint8_t> rgba) {
  const size_t row = static_cast<size_t>(size.x) * 4;
  if (size.x <= 0 || size.y <= 0 || rgba.size() != row * static_cast<size_t>(size.y)) {
    Log::Error("Image " + png.string() + " has no pixels");
    return false;
  }
  std::error_code error;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), error);
  if (!stbi_write_png(png.c_str(), size.x, size.y, 4, rgba.data(), static_cast<int>(row))) {
    Log::Error("Image " + png.string() + " could not be written");
    return false;
  }
  return true;
}

}  // namespace engine
