#pragma once

#include <algorithm>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace engine {

// Names one audio player towards the device. Handed out by the device; 0 names nobody.
using SourceId = unsigned;

// What the players play through: the sound card, or a silent stand-in that only keeps count.
// Each player has one main voice (a clip, maybe looping, that the next Play replaces) and any
// number of one-shot voices on top. Volumes are linear; whatever comes in is held to 0..1.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual SourceId NewSource() = 0;
  // The player is gone: its voices stop and the device forgets it.
  virtual void ReleaseSource(SourceId source) = 0;

  // Replaces the player's main voice with `clip` from its start, at the player's `volume`.
  virtual void Play(SourceId source, const std::shared_ptr<const AudioClip>& clip, float volume,
                    bool loop) = 0;
  // Adds a voice playing `clip` once at `volume` × `scale`; it follows later volume changes.
  virtual void PlayOneShot(SourceId source, const std::shared_ptr<const AudioClip>& clip,
                           float volume, float scale) = 0;
  // These act on every voice of the player.
  virtual void Stop(SourceId source) = 0;
  virtual void Pause(SourceId source) = 0;
  virtual void Resume(SourceId source) = 0;
  virtual void SetVolume(SourceId source, float volume) = 0;
  // Some voice of the player is sounding (paused voices are not).
  virtual bool IsPlaying(SourceId source) const = 0;

  // Scales everything, playing or still to come.
  virtual void SetMasterVolume(float volume) = 0;
  virtual float masterVolume() const = 0;

  // Once a frame, with the frame's real (unscaled) length.
  virtual void Tick(float seconds) = 0;
};

// The gain a voice is heard at.
inline float VoiceGain(float master, float volume, float scale) {
  return std::clamp(master, 0.0f, 1.0f) * std::clamp(volume, 0.0f, 1.0f) *
         std::clamp(scale, 0.0f, 1.0f);
}

}  // namespace engine
