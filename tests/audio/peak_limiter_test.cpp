/*
 * Feeds sine tones through the limiter and checks the peaks that come out. Summed makes the input
 * quieter by the makeup factor, as a mixer leaving headroom would, and the limiter has to restore
 * that level while holding peaks under its ceiling. Process works in place and carries its state
 * from one call to the next.
 */
#include "platform/audio/peak_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

constexpr float kRate = 44100;
constexpr float kMakeup = 4;

// `seconds` of a 440 Hz tone whose peak is `level` of full scale, as the mixer sums it: a
// makeup times quieter.
std::vector<int16_t> Summed(float level, float seconds) {
  // 0.2 s gives 8820 samples. At level 2.4 the peak is 2.4 / 4 = 0.6 of full scale, about 19660,
  // which fits 16 bits; undivided it would overflow.
  std::vector<int16_t> out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(
        std::lround(level / kMakeup * 32767.0f * std::sin(6.2831853f * 440.0f * i / kRate)));
  return out;
}

int Peak(const std::vector<int16_t>& s, size_t from, size_t to) {
  int top = 0;
  for (size_t i = from; i < to; ++i) top = std::max(top, std::abs(static_cast<int>(s[i])));
  return top;
}

TEST(PeakLimiter, GivesTheHeadroomBackAndHoldsOnlyWhatPassesTheCeiling) {
  const int ceiling = static_cast<int>(std::lround(PeakLimiter::kCeiling * 32768.0f));
  EXPECT_LT(20 * std::log10(ceiling / 32768.0), -1.0);
  // Level 0.5 should come out near 16384 and 0.85 near 27852, both untouched by the ceiling; only
  // 2.4 has to be held down.
  const struct {
    float level;  // the sum's peak, of full scale
    int lowest, highest;
  } cases[] = {{0.5f, 16300, 16450}, {0.85f, 27750, 27900}, {2.4f, ceiling - 400, ceiling}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // A new limiter for each case, so no gain reduction carries over.
    PeakLimiter limiter(kMakeup, 0.08f, kRate);
    std::vector<int16_t> s = Summed(c.level, 0.2f);
    limiter.Process(s.data(), s.size());
    EXPECT_GE(Peak(s, 0, s.size()), c.lowest);
    EXPECT_LE(Peak(s, 0, s.size()), c.highest);
  }
}

TEST(PeakLimiter, LetsTheLevelBackUpAfterABurst) {
  PeakLimiter limiter(kMakeup, 0.08f, kRate);
  std::vector<int16_t> burst = Summed(2.4f, 0.1f), after = Summed(0.5f, 1.0f);
  limiter.Process(burst.data(), burst.size());
  limiter.Process(after.data(), after.size());
  const size_t tenth = static_cast<size_t>(0.1f * kRate);
  // Looks at the first 1102 samples, 25 ms, while the burst still weighs on the gain; the next
  // check takes the last tenth of a second.
  EXPECT_LT(Peak(after, 0, tenth / 4), 16300) << "held down just after the burst";
  EXPECT_GE(Peak(after, after.size() - tenth, after.size()), 16300) << "and whole again";
}

}  // namespace
}  // namespace engine
