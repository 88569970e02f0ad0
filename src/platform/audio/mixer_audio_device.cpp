#include "platform/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/wav.h"

namespace engine {

namespace {
constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a click follows the tap at once.
constexpr int kBufferFrames = 1024;
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& failure) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<MixerAudioDevice> device = OpenStarted(failure);
  if (!device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::OpenStarted(std::string& failure) {
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    failure = Mix_GetError();
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  // Loading through a WAV image lets the mixer convert our rate and channels to the card's.
  const std::vector<uint8_t> wav = EncodeWav(*clip);
  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (chunk) chunks_.emplace(clip.get(), Cached{clip, chunk});
  return chunk;
}

bool MixerAudioDevice::Owns(int channel, SourceId source) const {
  return channels_[static_cast<size_t>(channel)].source == source && Mix_Playing(channel);
}

int MixerAudioDevice::Loudness(SourceId source, float scale) const {
  auto it = volumes_.find(source);
  const float volume = it == volumes_.end() ? 1.0f : it->second;
  return static_cast<int>(std::lround(VoiceGain(master_, volume, scale) * MIX_MAX_VOLUME));
}

void MixerAudioDevice::Start(SourceId source, const std::shared_ptr<const AudioClip>& clip,
                             bool oneShot, float scale, bool loop) {
  if (!clip) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  // A free channel gets its volume before it starts, so no buffer goes out at the volume of
  // whatever played there last. When every channel is busy the sound is dropped.
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Mix_Playing(ch)) continue;
    channels_[static_cast<size_t>(ch)] = {source, oneShot, scale};
    Mix_Volume(ch, Loudness(source, scale));
    Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
    return;
  }
}

void MixerAudioDevice::Play(SourceId source, const std::shared_ptr<const AudioClip>& clip,
                            float volume, bool loop) {
  volumes_[source] = volume;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Owns(ch, source) && !channels_[static_cast<size_t>(ch)].oneShot) Mix_HaltChannel(ch);
  }
  Start(source, clip, false, 1, loop);
}

void MixerAudioDevice::PlayOneShot(SourceId source, const std::shared_ptr<const AudioClip>& clip,
                                   float volume, float scale) {
  volumes_[source] = volume;
  Start(source, clip, true, scale, false);
}

void MixerAudioDevice::Stop(SourceId source) {
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Owns(ch, source)) Mix_HaltChannel(ch);
  }
}

void MixerAudioDevice::ReleaseSource(SourceId source) {
  Stop(source);
  volumes_.erase(source);
}

void MixerAudioDevice::Pause(SourceId source) {
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Owns(ch, source)) Mix_Pause(ch);
  }
}

void MixerAudioDevice::Resume(SourceId source) {
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Owns(ch, source)) Mix_Resume(ch);
  }
}

void MixerAudioDevice::SetVolume(SourceId source, float volume) {
  volumes_[source] = volume;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Owns(ch, source))
      Mix_Volume(ch, Loudness(source, channels_[static_cast<size_t>(ch)].scale));
  }
}

bool MixerAudioDevice::IsPlaying(SourceId source) const {
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Owns(ch, source) && !Mix_Paused(ch)) return true;
  }
  return false;
}

void MixerAudioDevice::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (int ch = 0; ch < kChannels; ++ch) {
    const Channel& c = channels_[static_cast<size_t>(ch)];
    if (c.source != 0 && Mix_Playing(ch)) Mix_Volume(ch, Loudness(c.source, c.scale));
  }
}

}  // namespace engine
