#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/procedural_textures.h"

namespace engine {
namespace {

// Share of texels for which `pick` holds.
template <class F>
float Share(const Texture& t, F&& pick) {
  int hits = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) hits += pick(glm::ivec4(t.Pixel(x, y))) ? 1 : 0;
  return static_cast<float>(hits) / static_cast<float>(t.width() * t.height());
}

glm::ivec4 At(const Texture& t, float u, float v) {
  return glm::ivec4(t.Pixel(static_cast<int>(u * static_cast<float>(t.width() - 1)),
                            static_cast<int>(v * static_cast<float>(t.height() - 1))));
}

TEST(Texture, RejectsPixelsThatDoNotFit) {
  EXPECT_THROW(Texture(2, 2, std::vector<uint8_t>(15)), std::invalid_argument);
  EXPECT_THROW(Texture(0, 2, {}), std::invalid_argument);
  const Texture ok(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(ok.Pixel(1, 0), glm::u8vec4(5, 6, 7, 8));
}

TEST(ProceduralTextures, Sizes) {
  EXPECT_EQ(ProceduralTextures::Basketball({}, 256)->width(), 256);
  EXPECT_EQ(ProceduralTextures::Basketball({}, 256)->height(), 128);
  EXPECT_EQ(ProceduralTextures::CourtFloor({}, 128)->width(), 128);
  EXPECT_EQ(ProceduralTextures::CourtFloor({}, 128)->height(), 128);
  EXPECT_EQ(ProceduralTextures::Net(32)->width(), 32);
  const auto board = ProceduralTextures::Backboard(360);
  EXPECT_EQ(board->width(), 360);
  EXPECT_EQ(board->height(), 210);  // 1.8 m by 1.05 m
  EXPECT_FALSE(board->sampling().repeat);
}

// Software renderers filter anisotropically texel by texel, at many times the cost of
// trilinear: only the floor, seen edge-on across the court, asks for it.
TEST(ProceduralTextures, OnlyTheFloorAsksForAnisotropicFiltering) {
  EXPECT_TRUE(ProceduralTextures::CourtFloor({}, 64)->sampling().anisotropic);
  EXPECT_FALSE(ProceduralTextures::Basketball({}, 64)->sampling().anisotropic);
  EXPECT_FALSE(ProceduralTextures::Net(32)->sampling().anisotropic);
  EXPECT_FALSE(ProceduralTextures::Backboard(64)->sampling().anisotropic);
}

TEST(ProceduralTextures, BallTakesItsColorsAndHasSeams) {
  const auto orange = ProceduralTextures::Basketball({}, 256);
  const auto blue =
      ProceduralTextures::Basketball({.leather = {0.1f, 0.3f, 0.9f}, .seams = {1, 1, 1}}, 256);
  const float seams = Share(*orange, [](glm::ivec4 c) { return c.r < 60 && c.g < 60; });
  EXPECT_GT(seams, 0.03f);
  EXPECT_LT(seams, 0.25f);
  EXPECT_GT(Share(*orange, [](glm::ivec4 c) { return c.r > 150 && c.b < 80; }), 0.6f);
  EXPECT_GT(Share(*blue, [](glm::ivec4 c) { return c.b > 150 && c.r < 80; }), 0.6f);
  EXPECT_NEAR(Share(*blue, [](glm::ivec4 c) { return c.r > 200 && c.g > 200; }), seams, 0.02f);
  // The ball faces the camera at u = 0.5 with the two straight seams crossing there.
  const glm::ivec4 cross = At(*orange, 0.5f, 0.5f);
  EXPECT_LT(cross.r, 60);
}

TEST(ProceduralTextures, CourtLinesWhereTheLayoutPutsThem) {
  using L = CourtLayout;
  const auto floor = ProceduralTextures::CourtFloor({}, 1024);
  auto at = [&](float x, float z) { return At(*floor, x / L::spanX + 0.5f, z / L::spanZ); };
  auto isLine = [](glm::ivec4 c) { return c.r > 230 && c.g > 230 && c.b > 210; };
  auto isPaint = [](glm::ivec4 c) { return c.b > c.r + 40; };
  EXPECT_TRUE(isLine(at(0.0f, L::length)));                         // baseline
  EXPECT_TRUE(isLine(at(L::width / 2, 5.0f)));                      // sideline
  EXPECT_TRUE(isLine(at(0.0f, L::length - 1.575f - 6.75f)));        // top of the three-point arc
  EXPECT_TRUE(isLine(at(2.45f, L::length - 2.0f)));                 // side of the key
  EXPECT_TRUE(isPaint(at(0.0f, L::length - 3.0f)));                 // inside the key
  EXPECT_FALSE(isLine(at(4.0f, 6.0f)) || isPaint(at(4.0f, 6.0f)));  // open floor: wood
}

TEST(ProceduralTextures, NetIsStringsAndHoles) {
  const auto net = ProceduralTextures::Net(64);
  EXPECT_GT(Share(*net, [](glm::ivec4 c) { return c.a == 0; }), 0.4f);
  EXPECT_GT(Share(*net, [](glm::ivec4 c) { return c.a == 255; }), 0.1f);
}

TEST(ProceduralTextures, BackboardWhiteWithRedTarget) {
  const auto board = ProceduralTextures::Backboard(512);
  auto isRed = [](glm::ivec4 c) { return c.r > 180 && c.g < 80; };
  auto isWhite = [](glm::ivec4 c) { return c.r > 220 && c.g > 220 && c.b > 220; };
  EXPECT_GT(Share(*board, isWhite), 0.7f);
  EXPECT_TRUE(isRed(At(*board, 0.5f, 0.01f)));  // border
  // Target rectangle: 0.59 m wide from 0.15 m up; its bottom edge sits just above 0.15 m.
  EXPECT_TRUE(isRed(At(*board, 0.5f, 0.165f / 1.05f)));
  EXPECT_TRUE(isWhite(At(*board, 0.5f, 0.35f / 1.05f)));  // inside the target
}

}  // namespace
}  // namespace engine
