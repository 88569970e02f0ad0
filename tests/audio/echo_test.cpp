#include "platform/audio/synth/echo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::synth {
namespace {

// The echo by its definition: a delay line as long as the track, fed back on itself, run round
// twice for a loop; what the last pass feeds back is the echo.
std::vector<float> ReferenceEcho(const std::vector<float>& dry, size_t delay, float feedback,
                                 bool wraps) {
  const size_t size = dry.size();
  std::vector<float> wet(size, 0.0f);
  if (delay == 0 || delay >= size) return wet;
  std::vector<float> line = dry;
  for (int pass = 0; pass < (wraps ? 2 : 1); ++pass) {
    for (size_t n = 0; n < size; ++n) {
      if (!wraps && n < delay) continue;
      wet[n] = feedback * line[(n + size - delay) % size];
      line[n] = dry[n] + wet[n];
    }
  }
  return wet;
}

TEST(Echo, AddsWhatAWholeTrackDelayLineWouldForEveryDelay) {
  struct Case {
    size_t size, delay;
    bool wraps;
  };
  // Delays that divide the track and that do not, the shortest and the longest that echo, and
  // those too long to echo at all.
  for (const Case& c :
       {Case{64, 16, true}, Case{64, 16, false}, Case{100, 7, true}, Case{100, 7, false},
        Case{50, 1, true}, Case{50, 49, true}, Case{50, 49, false}, Case{50, 0, true},
        Case{50, 50, true}, Case{50, 80, false}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.size << " frames, delay " << c.delay << (c.wraps ? ", looping" : ", once"));
    std::vector<float> dry(c.size), mix(c.size);
    for (size_t i = 0; i < c.size; ++i) {
      dry[i] = std::sin(0.37f * static_cast<float>(i * i % 101));
      mix[i] = 0.25f * std::cos(0.11f * static_cast<float>(i));
    }
    std::vector<float> expected = mix;
    const std::vector<float> wet = ReferenceEcho(dry, c.delay, 0.4f, c.wraps);
    for (size_t i = 0; i < c.size; ++i) expected[i] += wet[i];
    AddEcho(mix, dry, c.delay, 0.4f, c.wraps);
    EXPECT_EQ(mix, expected);
  }
}

}  // namespace
}  // namespace engine::synth
