#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(std::max(channels, 1)),
      samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::FromMono(std::string name, int sampleRate,
                                                     std::span<const float> samples) {
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, 1, std::move(pcm));
}

}  // namespace engine
