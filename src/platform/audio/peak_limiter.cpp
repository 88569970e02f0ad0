/*
 * Applies makeup gain and limiting in place, with the envelope carrying over between buffers.
 */
#include "platform/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(float makeup, float releaseSeconds, float sampleRate)
    : makeup_(makeup), release_(std::exp(-1.0f / (std::max(releaseSeconds, 1e-4f) * sampleRate))) {}

void PeakLimiter::Process(int16_t* samples, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const float x = static_cast<float>(samples[i]) / 32768.0f * makeup_;
    envelope_ = std::max(std::fabs(x), envelope_ * release_);
    // The envelope is never below |x|, so the result fits int16: after quiet, 16384 at makeup 4
    // gives x = 2, gain 0.44, out 28836.
    const float gain = envelope_ > kCeiling ? kCeiling / envelope_ : 1.0f;
    samples[i] = static_cast<int16_t>(std::lround(x * gain * 32768.0f));
  }
}

}  // namespace engine
