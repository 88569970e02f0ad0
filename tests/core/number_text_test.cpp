/*
 * Runs the portable number reader and writer next to the standard library's from_chars and
 * to_chars on the same input and demands equal results. Reading is compared by error, stopping
 * point and value, for double and float separately. Writing is compared as text, first for chosen
 * values and then for random bit patterns.
 */
#include "platform/core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace engine {
namespace {

// The forms a build without the standard library's floating-point charconv uses read and write
// exactly what the standard library does: the same value, the same stop, the same error.
TEST(NumberText, ReadsEveryTextAsTheStandardLibraryDoes) {
  const char* const texts[] = {"0",
                               "-0",
                               "1.5",
                               "-2.25",
                               "1e3",
                               "1E-3",
                               ".5",
                               "5.",
                               "12abc",
                               "3.0.1",
                               "",
                               "-",
                               "+1",
                               " 1",
                               "abc",
                               "0x10",
                               "1e",
                               "1e+",
                               "inf",
                               "-inf",
                               "nan",
                               "1e400",
                               "-1e400",
                               "0.000001",
                               "123456789012345678901234567890",
                               "3.4028236e38",
                               "1e-50"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const char* end = text + std::strlen(text);
    // Each reader gets its own variable with the same starting value. The values are compared
    // further down only if the standard reader reports success.
    double standard = -7, portable = -7;
    const auto s = std::from_chars(text, end, standard);
    const auto p = PortableFromChars(text, end, portable);
    EXPECT_EQ(p.ec, s.ec);
    // Pointers become offsets, so a failure shows how far each one read: "12abc" stops at 2, and
    // "1e" at 1 because an exponent without digits is not taken.
    EXPECT_EQ(p.ptr - text, s.ptr - text);
    if (s.ec == std::errc()) {
      // NaN is unequal even to itself, so it is compared by kind and kept out of the equality
      // check.
      EXPECT_EQ(std::isnan(portable), std::isnan(standard));
      if (!std::isnan(standard)) {
        EXPECT_EQ(portable, standard);
      }
    }
    // Float has its own range: "3.4028236e38" and "1e-50" are ordinary doubles, but one is too
    // large and the other too small for a float.
    float standardFloat = -7, portableFloat = -7;
    const auto sf = std::from_chars(text, end, standardFloat);
    const auto pf = PortableFromChars(text, end, portableFloat);
    EXPECT_EQ(pf.ec, sf.ec);
    EXPECT_EQ(pf.ptr - text, sf.ptr - text);
    if (sf.ec == std::errc()) {
      EXPECT_EQ(std::isnan(portableFloat), std::isnan(standardFloat));
      if (!std::isnan(standardFloat)) {
        EXPECT_EQ(portableFloat, standardFloat);
      }
    }
  }
}

std::string Written(std::to_chars_result (*write)(char*, char*, float), float value) {
  char buffer[64];
  const auto result = write(buffer, buffer + sizeof buffer, value);
  // The text ends at result.ptr; to_chars writes no terminating zero.
  return std::string(buffer, result.ptr);
}

// std::to_chars is overloaded, so this wrapper gives Written a single function with the signature
// it expects.
std::to_chars_result Standard(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}

TEST(NumberText, WritesTheShortestTextTheStandardLibraryWrites) {
  // Both notations occur, the shorter one winning and a tie going to the plain form: 0.001 is as
  // long as 1e-03 and stays, while 0.0001 becomes 1e-04.
  const float values[] = {0.0f,   -0.0f, 1.0f,     0.5f,     100.0f,  1e6f,    1e7f,   0.0001f,
                          0.001f, 0.1f,  1.0f / 3, 123.456f, 2.5e-8f, 3.4e38f, 1e-45f, -42.75f};
  for (const float value : values) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Written(PortableToChars, value), Written(Standard, value));
  }
  // The fixed seed makes a failure repeatable with the same library.
  std::mt19937 random(27);
  std::uniform_int_distribution<uint32_t> bits;
  for (int i = 0; i < 2000; ++i) {
    float value;
    // Clearing bit 30 keeps the exponent field at 127 or less, which rules out infinity and NaN
    // and leaves magnitudes below 2. The sign bit stays random.
    const uint32_t b = bits(random) & 0xbfffffffu;  // finite: the top exponent bit clear
    std::memcpy(&value, &b, sizeof value);
    ASSERT_EQ(Written(PortableToChars, value), Written(Standard, value)) << value;
  }
  // "1234.5" needs six characters and three are on offer, so the writer must report the lack of
  // room.
  char small[3];
  EXPECT_EQ(PortableToChars(small, small + sizeof small, 1234.5f).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace engine
