#pragma once

#include <vector>

namespace engine::synth {

// Scales the clip so its loudness (RMS) reaches `rms`, unless that would push its peak past
// `peak`: effects and music are mixed to sit together without anyone touching a fader.
void Normalise(std::vector<float>& samples, float rms, float peak);

// Linear fades over the first and last `seconds`, so a clip starts and stops on silence.
void FadeEdges(std::vector<float>& samples, float sampleRate, float fadeIn, float fadeOut);

}  // namespace engine::synth
