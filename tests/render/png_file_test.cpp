/*
 * Writes small RGBA images with WriteRgbaPng, reads them back through stb_image and compares byte
 * for byte, then asks for files it has to refuse. Both tests share a fixture that names one
 * temporary folder per process and removes it before and after each test. Since the fixture never
 * creates that folder, a successful write also shows that the writer makes the parent folders
 * itself.
 */
#include "platform/render/png_file.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct PngFileTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("rimshot-png-file-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(PngFileTest, ReadsBackEveryPixelAndItsAlphaTopRowFirst) {
  const glm::ivec2 sizes[] = {{1, 1}, {3, 2}, {2, 5}, {17, 9}};
  for (const glm::ivec2 size : sizes) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x * size.y) * 4);
    // Every byte different from its neighbours, alpha included, so a swapped row, a dropped
    // channel or an alpha made opaque all show.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 + 11);
    // Missing on the first pass only; the later sizes overwrite the same file.
    const fs::path png = dir / "nested" / "image.png";
    ASSERT_TRUE(WriteRgbaPng(png, size, pixels));
    int w = 0, h = 0, channels = 0;
    stbi_uc* read = stbi_load(png.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(glm::ivec2(w, h), size);
    // The 4 passed to stbi_load sets only the layout of the returned bytes; channels reports what
    // the file stores, so this proves alpha was written.
    EXPECT_EQ(channels, 4);
    EXPECT_EQ(std::vector<uint8_t>(read, read + pixels.size()), pixels);
    stbi_image_free(read);
  }
}

TEST_F(PngFileTest, RefusesWhatItCannotWriteWithAnErrorLine) {
  // Four bytes fit 1x1 alone: the 2x2 case would need 16.
  const std::vector<uint8_t> onePixel(4, 0);
  struct Case {
    const char* name;
    fs::path png;
    glm::ivec2 size;
  };
  const Case cases[] = {
      {"a folder it cannot make", "/proc/rimshot/image.png", {1, 1}},
      {"fewer pixels than the size", dir / "short.png", {2, 2}},
      {"no size", dir / "empty.png", {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Capture log;
    EXPECT_FALSE(WriteRgbaPng(c.png, c.size, onePixel));
    EXPECT_TRUE(log.HasErrors());
    const std::vector<std::string> lines = log.texts();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.png.string()), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(c.png));
  }
}

}  // namespace
}  // namespace engine
