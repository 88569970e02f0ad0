#pragma once

#include <cmath>

namespace engine::synth {

// Phase is in cycles, [0, 1). These run per sample over millions of samples at start-up, so
// they trade the last digit of accuracy for speed.

// floor() without the library call it costs on baseline x86-64.
inline float Floor(float x) {
  const auto truncated = static_cast<float>(static_cast<int>(x));
  return truncated > x ? truncated - 1.0f : truncated;
}

inline float Wrap(float phase) {
  return phase - Floor(phase);
}

// sin(2π·phase), within about 0.1 % of full scale: far below what the ear notices.
inline float Sine(float phase) {
  const float y = phase - Floor(phase + 0.5f);  // [-0.5, 0.5)
  const float s = 8.0f * y * (1.0f - 2.0f * std::fabs(y));
  return 0.225f * (s * std::fabs(s) - s) + s;
}

// Smooths a waveform's jump at phase 0, so saws and squares do not alias into a hiss.
inline float PolyBlep(float phase, float increment) {
  if (phase < increment) {
    const float t = phase / increment;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - increment) {
    const float t = (phase - 1.0f) / increment;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

inline float Saw(float phase, float increment) {
  return 2.0f * phase - 1.0f - PolyBlep(phase, increment);
}

inline float Square(float phase, float increment) {
  const float naive = phase < 0.5f ? 1.0f : -1.0f;
  return naive + PolyBlep(phase, increment) - PolyBlep(Wrap(phase + 0.5f), increment);
}

// A running phase for one voice.
struct Phasor {
  float phase = 0;
  // Returns the phase before stepping by `increment` cycles (less than one).
  float Next(float increment) {
    const float now = phase;
    phase += increment;
    if (phase >= 1.0f) phase -= 1.0f;
    return now;
  }
};

inline float MidiToHz(float note) {
  return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

}  // namespace engine::synth
