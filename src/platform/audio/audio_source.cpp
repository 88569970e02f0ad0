/*
 * Passes a player's settings to the engine's audio device under an id obtained at the first play.
 * Play and PlayOneShot register through Device(); the other calls use BoundDevice(), which never
 * registers, so they do nothing before then.
 */
#include "platform/audio/audio_source.h"

#include "platform/core/engine.h"

namespace engine {

// The binding and id are left at their defaults: with a shared id, stopping the copy would silence
// the original.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour<AudioSource>(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioDevice* AudioSource::Device() {
  AudioDevice* device = engine().Service<AudioDevice>();
  // An id means something only to the device that gave it, so a changed device needs a new one.
  if (device && (device != boundTo_ || source_ == 0)) {
    boundTo_ = device;
    source_ = device->NewSource();
  }
  return device;
}

AudioDevice* AudioSource::BoundDevice() const {
  AudioDevice* device = engine().Service<AudioDevice>();
  return device && device == boundTo_ ? device : nullptr;
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (AudioDevice* device = BoundDevice()) device->SetVolume(source_, heardVolume());
}

void AudioSource::SetMute(bool mute) {
  // volume_ is untouched: at 0.6, muting sends 0 and unmuting sends 0.6 again.
  mute_ = mute;
  if (AudioDevice* device = BoundDevice()) device->SetVolume(source_, heardVolume());
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  if (AudioDevice* device = Device()) device->Play(source_, clip_, heardVolume(), loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  if (AudioDevice* device = Device()) {
    device->PlayOneShot(source_, clip, heardVolume(), volumeScale);
  }
}

void AudioSource::Stop() {
  if (AudioDevice* device = BoundDevice()) device->Stop(source_);
}

void AudioSource::Pause() {
  if (AudioDevice* device = BoundDevice()) device->Pause(source_);
}

void AudioSource::UnPause() {
  if (AudioDevice* device = BoundDevice()) device->Resume(source_);
}

bool AudioSource::isPlaying() const {
  const AudioDevice* device = BoundDevice();
  return device && device->IsPlaying(source_);
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  if (AudioDevice* device = BoundDevice()) device->ReleaseSource(source_);
  // Clearing the binding makes later stops or volume changes do nothing.
  boundTo_ = nullptr;
  source_ = 0;
}

}  // namespace engine
