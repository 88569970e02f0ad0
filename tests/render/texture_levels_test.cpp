// Textures painted when first wanted, and the smaller levels made for them on the CPU.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/render/procedural_textures.h"
#include "platform/render/texture.h"

namespace engine {
namespace {

using Pixels = std::vector<uint8_t>;

// Color is decoded, averaged and encoded again, while alpha is a plain mean: (0 + 255 + 0 + 255) /
// 4 = 127.5, stored as 128. Color is not weighted by alpha, so the clear black texels still darken
// the white ones to 188.
TEST(HalveSrgb, AveragesColorInLinearLightAndAlphaAsItIs) {
  struct Case {
    const char* what;
    int width, height;
    Pixels rgba;
    // Each side is halved rounding down but stays at least 1, so 4x1 becomes 2x1.
    Pixels half;
  };
  const Case cases[] = {
      {"one color stays that color",
       2,
       2,
       {90, 150, 210, 255, 90, 150, 210, 255, 90, 150, 210, 255, 90, 150, 210, 255},
       {90, 150, 210, 255}},
      // Half black and half white is half the light: sRGB 188, not the 128 of a plain mean.
      {"black and white",
       2,
       2,
       {0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 255, 255, 255, 255},
       {188, 188, 188, 128}},
      {"a single row halves across only",
       4,
       1,
       {0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255},
       {0, 0, 0, 255, 255, 0, 0, 255}},
      // An odd size drops its last column and row, as GL's box filter does.
      {"odd sizes round down",
       3,
       3,
       {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255,
        255, 255, 0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0,   0,   0,   0,   0,   0},
       {255, 255, 255, 255}},
      {"one texel stays", 1, 1, {12, 34, 56, 78}, {12, 34, 56, 78}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HalveSrgb(c.rgba, c.width, c.height), c.half);
  }
}

TEST(TextureLevels, RunDownToOneTexelWithMipmapsAndStopAtTheFirstWithout) {
  struct Case {
    int width, height;
    bool mipmaps;
    std::vector<glm::ivec2> sizes;
  };
  const Case cases[] = {
      {8, 8, true, {{8, 8}, {4, 4}, {2, 2}, {1, 1}}},
      {8, 2, true, {{8, 2}, {4, 1}, {2, 1}, {1, 1}}},
      {5, 3, true, {{5, 3}, {2, 1}, {1, 1}}},
      {8, 8, false, {{8, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mipmaps " << c.mipmaps);
    // A flat color stays the same when halved, so each level must be all 200 and only its size can
    // differ.
    const Texture t(c.width, c.height, Pixels(static_cast<size_t>(c.width * c.height * 4), 200),
                    {.mipmaps = c.mipmaps});
    // Stops here on a mismatch, since the loop indexes sizes by level.
    ASSERT_EQ(t.levelCount(), static_cast<int>(c.sizes.size()));
    for (int level = 0; level < t.levelCount(); ++level) {
      const glm::ivec2 size = c.sizes[static_cast<size_t>(level)];
      EXPECT_EQ(t.levelSize(level), size) << level;
      EXPECT_EQ(t.level(level), Pixels(static_cast<size_t>(size.x * size.y * 4), 200)) << level;
    }
  }
}

TEST(TextureLevels, EachLevelIsTheOneAboveHalved) {
  const auto net = ProceduralTextures::Net(32);
  // 32, 16, 8, 4, 2 and 1.
  ASSERT_EQ(net->levelCount(), 6);
  for (int level = 1; level < net->levelCount(); ++level) {
    // HalveSrgb wants the size of the level it reads, not of the one it makes.
    const glm::ivec2 above = net->levelSize(level - 1);
    EXPECT_EQ(net->level(level), HalveSrgb(net->level(level - 1), above.x, above.y)) << level;
  }
}

TEST(PaintedTexture, IsPaintedOnlyWhenItsPixelsAreWantedAndOnlyOnce) {
  // Atomic because the painter runs while several reader threads are active.
  std::atomic<int> paints = 0;
  const auto t = std::make_shared<const Texture>(4, 2, TextureSampling{}, [&] {
    ++paints;
    return Pixels(32, 9);
  });
  // The size is known from construction, so asking for it must not paint.
  EXPECT_EQ(t->width(), 4);
  EXPECT_EQ(t->height(), 2);
  EXPECT_FALSE(t->painted());
  EXPECT_EQ(paints, 0);
  std::vector<std::thread> readers;
  // Four threads race for the first read. Each must see finished pixels, yet the painter may run
  // once only, so the others have to wait for its result.
  for (int i = 0; i < 4; ++i) readers.emplace_back([&] { EXPECT_EQ(t->Pixel(3, 1).a, 9); });
  for (std::thread& r : readers) r.join();
  EXPECT_TRUE(t->painted());
  EXPECT_EQ(t->levelCount(), 3);
  EXPECT_EQ(paints, 1);
}

TEST(PaintedTexture, PreparePaintsItOnTheWorkerPool) {
  const auto ball = ProceduralTextures::Basketball({}, 64);
  EXPECT_FALSE(ball->painted());
  ball->Prepare();
  // Prepare does not report when it is done, so the test polls. The limit of 5 seconds makes a
  // painting that never comes a failure instead of a hang.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ball->painted() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(ball->painted());
}

TEST(PaintedTexture, LetsItsPixelsGoOnceUploadedAndPaintsThemAgainIfRead) {
  std::atomic<int> paints = 0;
  const auto t = std::make_shared<const Texture>(4, 4, TextureSampling{}, [&] {
    ++paints;
    // The count is raised first, so the first painting is all 10 and the second all 20: a pixel's
    // value tells which painting it came from.
    return Pixels(64, static_cast<uint8_t>(10 * paints));
  });
  // Asking for the level count needs the pixels, and this is the one painting counted before the
  // release.
  ASSERT_EQ(t->levelCount(), 3);
  t->ReleasePixels();
  EXPECT_FALSE(t->painted());
  // What went to the GPU is not painted again ahead of need.
  t->Prepare();
  // Gives a worker time to start a painting that should not happen; checked at once, it could be
  // missed.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(t->painted());
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(t->Pixel(0, 0).r, 20);
  // The smallest level comes from the second painting too, without a third.
  EXPECT_EQ(t->level(2), Pixels(4, 20));
  EXPECT_EQ(paints, 2);
}

TEST(PaintedTexture, ATextureGivenAsPixelsKeepsThem) {
  const Texture t(2, 2, Pixels(16, 7));
  // There is no painter to bring these pixels back, so a release must leave them in place.
  t.ReleasePixels();
  EXPECT_TRUE(t.painted());
  EXPECT_EQ(t.pixels(), Pixels(16, 7));
}

TEST(PaintedTexture, APainterOfTheWrongSizeIsRefused) {
  // 4x4 needs 64 bytes and the painter gives 12. Construction cannot tell, so the error comes with
  // the first read.
  const Texture t(4, 4, TextureSampling{}, [] { return Pixels(12); });
  EXPECT_THROW(t.pixels(), std::logic_error);
  // A refused painting leaves the texture unpainted.
  EXPECT_FALSE(t.painted());
}

}  // namespace
}  // namespace engine
