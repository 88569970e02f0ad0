/*
 * Holds a clip's 16-bit samples, either given at construction or made by a stored function on
 * demand. Reading and preparing both go through MakeLocked under the clip's mutex, so threads
 * asking at once make the samples a single time.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/worker_pool.h"

namespace engine {

namespace {

std::vector<int16_t> Quantise(std::span<const float> samples) {
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    // Clamped before scaling because 1.5 would give 49151, beyond int16_t; 0.5 gives 16384 and -1
    // gives -32767.
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}

}  // namespace

// Dividing by the channels_ member, already raised to at least 1, avoids a division by zero; it
// must stay declared before frames_. Six samples in 2 channels make 3 frames.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(std::max(channels, 1)),
      frames_(samples.size() / static_cast<size_t>(channels_)),
      samples_(std::move(samples)) {
  isMade_ = true;
}

AudioClip::AudioClip(std::string name, int sampleRate, size_t frames,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(1),
      frames_(frames),
      make_(std::move(make)) {}

std::shared_ptr<const AudioClip> AudioClip::FromMono(std::string name, int sampleRate,
                                                     std::span<const float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, 1, Quantise(samples));
}

void AudioClip::MakeLocked() const {
  if (isMade_) return;
  const std::vector<float> made = make_();
  // frameCount() has already reported this length, so a mismatch throws and leaves the clip
  // unmade.
  if (made.size() != frames_)
    throw std::logic_error("clip " + name_ + " came out of another length than it said");
  samples_ = Quantise(made);
  isMade_ = true;
}

const std::vector<int16_t>& AudioClip::samples() const {
  std::lock_guard lock(mutex_);
  MakeLocked();
  return samples_;
}

void AudioClip::ReleaseSamples() const {
  std::lock_guard lock(mutex_);
  if (!make_) return;
  released_ = true;
  isMade_ = false;
  // Swapping with an empty vector gives the memory back, which clear() would not.
  std::vector<int16_t>().swap(samples_);
}

void AudioClip::Prepare() const {
  PrepareInTurn({shared_from_this()});
}

void AudioClip::PrepareInTurn(std::vector<std::shared_ptr<const AudioClip>> clips) {
  // The job holds shared pointers, keeping each clip alive until it finishes.
  WorkerPool::Shared().Post([clips = std::move(clips)] {
    for (const auto& clip : clips) {
      std::lock_guard lock(clip->mutex_);
      // A player that let the samples go has its own copy: making them again would keep two.
      if (!clip->released_) clip->MakeLocked();
    }
  });
}

}  // namespace engine
