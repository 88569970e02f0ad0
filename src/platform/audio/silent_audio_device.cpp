/*
 * Keeps a list of voices per source and advances them only in Tick, so what is playing depends on
 * the calls made, not on real time. Play, stop, pause and volume calls change that state first,
 * then log an event stamped with the current clock. Gains are worked out when voices() is asked,
 * so a volume change also reaches voices already playing.
 */
#include "platform/audio/silent_audio_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SilentAudioDevice::Play(SourceId source, const std::shared_ptr<const AudioClip>& clip,
                             float volume, bool loop) {
  if (!clip) return;
  Player& player = sources_[source];
  // One-shots keep sounding. A null clip has already returned, leaving the old main voice in
  // place.
  std::erase_if(player.voices, [](const Playing& v) { return !v.oneShot; });
  player.volume = volume;
  player.mainClip = clip->name();
  // Goes in front of any running one-shots, which keeps the main voice first in voices().
  player.voices.insert(player.voices.begin(), Playing{clip, false, loop, 1});
  Record(source, Kind::Play, volume);
}

void SilentAudioDevice::PlayOneShot(SourceId source, const std::shared_ptr<const AudioClip>& clip,
                                    float volume, float scale) {
  if (!clip) return;
  Player& player = sources_[source];
  player.volume = volume;
  player.voices.push_back(Playing{clip, true, false, scale});
  // Not through Record, which would name the main clip instead of this one.
  events_.Add(Event{now_, source, clip->name(), Kind::OneShot, volume * scale});
}

void SilentAudioDevice::Stop(SourceId source) {
  sources_[source].voices.clear();
  Record(source, Kind::Stop, sources_[source].volume);
}

void SilentAudioDevice::Pause(SourceId source) {
  for (Playing& v : sources_[source].voices) v.paused = true;
  Record(source, Kind::Pause, sources_[source].volume);
}

void SilentAudioDevice::Resume(SourceId source) {
  for (Playing& v : sources_[source].voices) v.paused = false;
  Record(source, Kind::Resume, sources_[source].volume);
}

void SilentAudioDevice::SetVolume(SourceId source, float volume) {
  sources_[source].volume = volume;
  Record(source, Kind::Volume, volume);
}

bool SilentAudioDevice::IsPlaying(SourceId source) const {
  auto it = sources_.find(source);
  if (it == sources_.end()) return false;
  const std::vector<Playing>& voices = it->second.voices;
  return std::any_of(voices.begin(), voices.end(), [](const Playing& v) { return !v.paused; });
}

void SilentAudioDevice::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  events_.Add(Event{now_, 0, "", Kind::MasterVolume, master_});
}

void SilentAudioDevice::Tick(float seconds) {
  now_ += seconds;
  for (auto& [id, player] : sources_) {
    for (Playing& v : player.voices) {
      if (!v.paused) v.position += seconds;
    }
    std::erase_if(player.voices,
                  [](const Playing& v) { return !v.loop && v.position >= v.clip->length(); });
  }
}

std::vector<SilentAudioDevice::Voice> SilentAudioDevice::voices(SourceId source) const {
  std::vector<Voice> out;
  auto it = sources_.find(source);
  if (it == sources_.end()) return out;
  const Player& player = it->second;
  for (const Playing& v : player.voices) {
    const double length = v.clip->length();
    // A loop's position keeps growing in Tick and is wrapped here: 5 s into a 2 s clip reads 1 s.
    // Zero length skips fmod, which would give NaN.
    const double position = v.loop && length > 0 ? std::fmod(v.position, length) : v.position;
    out.push_back({v.clip->name(), v.oneShot, v.loop, v.paused, position,
                   VoiceGain(master_, player.volume, v.scale)});
  }
  return out;
}

void SilentAudioDevice::Record(SourceId source, Kind kind, float volume) {
  // mainClip outlives its voice, so a later Stop still names it; it is empty if no main clip was
  // played.
  events_.Add(Event{now_, source, sources_[source].mainClip, kind, volume});
}

}  // namespace engine
