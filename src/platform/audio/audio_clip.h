#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A named piece of 16-bit PCM, shared read-only between players once made.
//
// A clip may be given as a maker and its length instead of samples: it is made the first time
// anything asks for its samples (or ahead, by Prepare, on the worker pool), so a run that only
// times clips (the silent device) never makes one.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
 public:
  // `samples` are interleaved frames of `channels` samples each.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
  // `make` gives `frames` mono frames in [-1, 1]; it may run on any thread.
  AudioClip(std::string name, int sampleRate, size_t frames,
            std::function<std::vector<float>()> make);

  // Quantises mono samples in [-1, 1] to 16 bits; anything beyond full scale is clipped.
  static std::shared_ptr<const AudioClip> FromMono(std::string name, int sampleRate,
                                                   std::span<const float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Made on first use; the reference lasts until ReleaseSamples.
  const std::vector<int16_t>& samples() const;
  // Once a player has its own copy: a clip with a maker lets its samples go (what reads them
  // later has them made again); one given as samples keeps them.
  void ReleaseSamples() const;
  size_t frameCount() const { return frames_; }
  // Length in seconds.
  double length() const { return static_cast<double>(frameCount()) / sampleRate_; }
  // Makes the samples on the worker pool, unless that is done already or they were let go.
  void Prepare() const;
  // The same for each clip, one after another on one thread of the pool, in the order given:
  // long clips made side by side would hold their working buffers all at once.
  static void PrepareInTurn(std::vector<std::shared_ptr<const AudioClip>> clips);
  // Whether the samples exist yet.
  bool made() const { return isMade_.load(); }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  size_t frames_;
  std::function<std::vector<float>()> make_;
  // With mutex_ held.
  void MakeLocked() const;

  mutable std::mutex mutex_;
  mutable bool released_ = false;
  mutable std::vector<int16_t> samples_;
  mutable std::atomic<bool> isMade_{false};
};

}  // namespace engine
