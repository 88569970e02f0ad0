#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Holds the summed mix under a ceiling and leaves anything quieter exactly as it was. The voices
// are summed `makeup` times quieter than they are heard, so that a burst of overlapping effects
// over the music adds up without saturating; the limiter gives that gain back and, where the
// sum would pass the ceiling, turns it down at once and lets it back up over `releaseSeconds`.
// Turning down at once, before the loud sample goes out, is what keeps every sample under the
// ceiling without looking ahead.
class PeakLimiter {
 public:
  // Of full scale: −1.1 dBFS, a little under −1 dBFS so that rounding cannot reach it.
  static constexpr float kCeiling = 0.88f;

  PeakLimiter(float makeup, float releaseSeconds, float sampleRate);

  void Process(int16_t* samples, size_t count);

 private:
  float makeup_;
  float release_;  // the envelope's fall per sample
  float envelope_ = 0;
};

}  // namespace engine
