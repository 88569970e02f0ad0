#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/peak_limiter.h"

struct Mix_Chunk;

namespace engine {

// The sound card, through SDL_mixer. Every voice gets a mixer channel of its own; there are
// enough channels for a burst of overlapping effects over the music. The voices are summed with
// headroom and the sum goes out through a limiter, so no burst clips.
class MixerAudioDevice final : public AudioDevice {
 public:
  static constexpr int kChannels = 32;

  // With SDL's audio started by the caller (SDL_INIT_AUDIO), which the device takes over and
  // ends when it goes. Null when there is no sound card to open; `failure` then says why, and
  // the start stays the caller's to end.
  static std::unique_ptr<MixerAudioDevice> Open(std::string& failure);
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  SourceId NewSource() override { return nextSource_++; }
  void ReleaseSource(SourceId source) override;
  void Play(SourceId source, const std::shared_ptr<const AudioClip>& clip, float volume,
            bool loop) override;
  void PlayOneShot(SourceId source, const std::shared_ptr<const AudioClip>& clip, float volume,
                   float scale) override;
  void Stop(SourceId source) override;
  void Pause(SourceId source) override;
  void Resume(SourceId source) override;
  void SetVolume(SourceId source, float volume) override;
  bool IsPlaying(SourceId source) const override;
  void SetMasterVolume(float volume) override;
  float masterVolume() const override { return master_; }
  // The card keeps its own time.
  void Tick(float) override {}

 private:
  // Who a channel was last started for. A channel that has since run out keeps the entry
  // until it is reused, so every check also asks the mixer whether it still plays.
  struct Channel {
    SourceId source = 0;
    bool oneShot = false;
    float scale = 1;
  };
  struct Cached {
    std::shared_ptr<const AudioClip> clip;  // keeps the chunk's samples alive
    std::vector<uint8_t> converted;         // for a clip not at the mixer's rate
    Mix_Chunk* chunk = nullptr;
  };

  MixerAudioDevice();
  static void Limit(void* device, uint8_t* stream, int bytes);
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  void Start(SourceId source, const std::shared_ptr<const AudioClip>& clip, bool oneShot,
             float scale, bool loop);
  bool Owns(int channel, SourceId source) const;
  int Loudness(SourceId source, float scale) const;

  std::vector<Channel> channels_ = std::vector<Channel>(kChannels);
  std::unordered_map<SourceId, float> volumes_;
  std::unordered_map<const AudioClip*, Cached> chunks_;
  SourceId nextSource_ = 1;
  float master_ = 1;
  PeakLimiter limiter_;
};

}  // namespace engine
