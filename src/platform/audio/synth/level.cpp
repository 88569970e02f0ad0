/*
 * Finishes a clip in place, by one gain over the whole or by ramps at its ends.
 */
#include "platform/audio/synth/level.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

void Normalise(std::vector<float>& samples, float rms, float peak) {
  double energy = 0;
  float top = 0;
  for (float s : samples) {
    energy += static_cast<double>(s) * s;
    top = std::max(top, std::fabs(s));
  }
  // Silence has no loudness to scale, and both divisions below would be by zero.
  if (samples.empty() || top <= 0) return;
  const auto current = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
  // The smaller gain wins: if loudness asks for 2 but the peak allows 1.125, the clip gets 1.125.
  const float gain = std::min(rms / current, peak / top);
  for (float& s : samples) s *= gain;
}

void FadeEdges(std::vector<float>& samples, float sampleRate, float fadeIn, float fadeOut) {
  const size_t size = samples.size();
  const size_t in = std::min(size, static_cast<size_t>(fadeIn * sampleRate));
  const size_t out = std::min(size, static_cast<size_t>(fadeOut * sampleRate));
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) {
    // Counted from the end, so the last sample becomes zero. In a clip shorter than both fades
    // together, the ramps overlap and multiply.
    samples[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  }
}

}  // namespace engine::synth
