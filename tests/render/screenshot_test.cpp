#include "platform/render/screenshot.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>

#include "platform/core/log.h"

namespace engine {
namespace {

TEST(Screenshot, WritesTopRowFirstAndOpaque) {
  const auto dir = std::filesystem::temp_directory_path() / "rimshot_render_png";
  std::filesystem::remove_all(dir);
  const auto png = dir / "nested" / "shot.png";
  // Bottom row red, top row blue, as GL reads them; alpha left at zero.
  std::vector<uint8_t> pixels = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0};
  ASSERT_TRUE(WritePng(png, {2, 2}, pixels));
  int w = 0, h = 0, channels = 0;
  stbi_uc* read = stbi_load(png.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(read[2], 255);  // first row written is the top: blue
  EXPECT_EQ(read[8], 255);  // then red
  EXPECT_EQ(read[3], 255);  // opaque
  stbi_image_free(read);
  std::filesystem::remove_all(dir);
}

TEST(Screenshot, ReportsWhatItCannotWrite) {
  Log::Capture log;
  EXPECT_FALSE(WritePng("/proc/rimshot/shot.png", {1, 1}, {0, 0, 0, 0}));
  EXPECT_FALSE(WritePng("unused.png", {2, 2}, {0, 0, 0, 0}));
  EXPECT_TRUE(log.HasErrors());
}

}  // namespace
}  // namespace engine
