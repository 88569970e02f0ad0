#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/core/component.h"

namespace engine {

// An audio player on an object. It plays one main clip (Play replaces it; it may loop) and any
// number of one-shots over it. It reaches the device through the engine's AudioDevice service;
// without one it does nothing. A player that is disabled or on an inactive object does not
// start anything, and disabling it stops what it plays.
//
// Volumes are linear; the player keeps the value it was given and the device holds what it
// hears to 0..1. Volume and mute apply at once to everything playing; `loop` from the next Play.
//
// The device must outlive the engine, or be withdrawn from it first.
class AudioSource : public Behaviour<AudioSource> {
 public:
  AudioSource() = default;
  // A copy has the same settings and plays nothing yet.
  AudioSource(const AudioSource& other);

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // The set clip from its start, in place of the main clip playing; one-shots go on.
  void Play();
  // Plays `clip` once over whatever plays; several overlap.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  // Stops the main clip and every one-shot.
  void Stop();
  // Holds everything where it stands / carries on from there.
  void Pause();
  void UnPause();
  bool isPlaying() const;

  // The name the device knows this player by; 0 until it first plays.
  SourceId sourceId() const { return source_; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The device, and this player's name on it, or null when there is no device.
  AudioDevice* Device();
  // The device this player has already played through, if it is still the engine's.
  AudioDevice* BoundDevice() const;
  float heardVolume() const { return mute_ ? 0.0f : volume_; }

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  const AudioDevice* boundTo_ = nullptr;
  SourceId source_ = 0;
};

}  // namespace engine
