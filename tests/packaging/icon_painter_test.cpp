#include "packaging/icon_painter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace packaging {
namespace {

struct Icon {
  int size;
  std::vector<uint8_t> rgba;
  const uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
  }
  // A point given in the icon's own units, -1 to 1 across, y up.
  const uint8_t* AtUnit(float u, float v) const {
    const auto pixel = [this](float t) { return static_cast<int>((t + 1.0f) * 0.5f * size); };
    return At(pixel(u), size - 1 - pixel(v));
  }
};

int Luminance(const uint8_t* p) {
  return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}

class IconPainterTest : public ::testing::TestWithParam<int> {};

TEST_P(IconPainterTest, ABallOfLeatherAndSeamsOnAClearGround) {
  const Icon icon{GetParam(), PaintIcon(GetParam())};
  const int n = icon.size;
  ASSERT_EQ(icon.rgba.size(), static_cast<size_t>(n * n * 4));
  for (const auto& [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}})
    EXPECT_EQ(icon.At(x, y)[3], 0) << "corner " << x << "," << y;
  // Between the seams: opaque orange leather.
  const uint8_t* leather = icon.AtUnit(0.2f, 0.4f);
  EXPECT_EQ(leather[3], 255);
  EXPECT_GT(leather[0], leather[1]);
  EXPECT_GT(leather[1], leather[2]);
  EXPECT_GT(leather[0], 150);
  // On the seams down the middle and across, and at the rim: dark.
  for (const auto& [u, v] : {std::pair{0.0f, 0.5f}, {0.5f, 0.0f}, {0.0f, -0.5f}, {-0.91f, 0.0f}})
    EXPECT_LT(Luminance(icon.AtUnit(u, v)), Luminance(leather) / 2) << "at " << u << "," << v;
}

TEST_P(IconPainterTest, TheOutlineIsRoundSymmetricAndAntialiased) {
  const Icon icon{GetParam(), PaintIcon(GetParam())};
  const int n = icon.size;
  int partial = 0, opaque = 0;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const int alpha = icon.At(x, y)[3];
      partial += alpha > 0 && alpha < 255;
      opaque += alpha == 255;
      EXPECT_LE(std::abs(alpha - icon.At(n - 1 - x, y)[3]), 1) << x << "," << y;
      EXPECT_LE(std::abs(alpha - icon.At(x, n - 1 - y)[3]), 1) << x << "," << y;
      EXPECT_LE(std::abs(alpha - icon.At(y, x)[3]), 1) << x << "," << y;
    }
  }
  // A disc of radius 0.92 of the half-width covers about 66% of the square, with soft pixels
  // along its edge, about one per pixel of its circumference.
  EXPECT_NEAR(static_cast<double>(opaque + partial / 2) / (n * n), 0.665, 0.03);
  EXPECT_GT(partial, n);
  EXPECT_LT(partial, 4 * n);
}

INSTANTIATE_TEST_SUITE_P(EverySizeInstalled, IconPainterTest,
                         ::testing::Values(16, 24, 32, 48, 64, 128, 256));

}  // namespace
}  // namespace packaging
