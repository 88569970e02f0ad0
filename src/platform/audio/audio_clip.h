#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A named piece of 16-bit PCM, shared read-only between players once made.
class AudioClip {
 public:
  // `samples` are interleaved frames of `channels` samples each.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

  // Quantises mono samples in [-1, 1] to 16 bits; anything beyond full scale is clipped.
  static std::shared_ptr<const AudioClip> FromMono(std::string name, int sampleRate,
                                                   std::span<const float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  size_t frameCount() const { return samples_.size() / static_cast<size_t>(channels_); }
  // Length in seconds.
  double length() const { return static_cast<double>(frameCount()) / sampleRate_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<int16_t> samples_;
};

}  // namespace engine
