#pragma once

#include <cmath>
#include <cstddef>

namespace engine::synth {

// Times in seconds; `decay` is the time constant of the fall from the peak to `sustain`.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.2f;
  float sustain = 0.5f;
  float release = 0.05f;
};

// One note's envelope, sample by sample. It rises from exactly zero and falls back to exactly
// zero, so a note never starts or ends with a click.
class Envelope {
 public:
  Envelope(const Adsr& shape, float noteSeconds, float sampleRate)
      : attack_(Samples(shape.attack, sampleRate)),
        noteEnd_(Samples(noteSeconds, sampleRate)),
        release_(Samples(shape.release, sampleRate)),
        sustain_(shape.sustain),
        decayStep_(std::exp(-1.0f / (std::fmax(shape.decay, 1e-4f) * sampleRate))) {}

  // Samples from the start of the note to the end of its release.
  size_t length() const { return noteEnd_ + release_; }

  float Next() {
    const size_t n = n_++;
    if (n < noteEnd_) {
      if (n < attack_) {
        held_ = static_cast<float>(n) / static_cast<float>(attack_);
      } else {
        held_ = sustain_ + (1.0f - sustain_) * fall_;
        fall_ *= decayStep_;
      }
      return held_;
    }
    const size_t r = n - noteEnd_;
    if (r >= release_) return 0.0f;
    return held_ * static_cast<float>(release_ - 1 - r) / static_cast<float>(release_);
  }

 private:
  static size_t Samples(float seconds, float sampleRate) {
    return static_cast<size_t>(std::lround(std::fmax(seconds, 0.0f) * sampleRate)) + 1;
  }

  size_t attack_, noteEnd_, release_;
  float sustain_, decayStep_;
  size_t n_ = 0;
  float held_ = 0, fall_ = 1;
};

}  // namespace engine::synth
