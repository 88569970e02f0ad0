#include "platform/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kRate = 44100;
// The game's clips are all mono and none is panned: mixed in mono, a clip at the mixer's rate
// plays from its own samples with no copy made, and SDL spreads the mix over the card's
// channels.
constexpr int kMixChannels = 1;
// About 23 ms at 44.1 kHz: short enough that a click follows the tap at once.
constexpr int kBufferFrames = 1024;
// The voices are summed this much quieter than they are heard: a coin count-up stacks half a
// dozen rings over the fanfare and the music, which summed at full scale saturate. A quarter
// (−12 dB) holds the loudest burst the game makes; the limiter gives it back. It is taken off
// each voice's samples rather than its mixer volume, which has only 128 steps to share.
constexpr float kHeadroom = 0.25f;
// How soon the limiter lets the level back up after a burst: quick enough that the music is
// not heard ducking under each coin, slow enough not to follow the waveform itself.
constexpr float kLimiterRelease = 0.08f;

// The clip's samples at the mixer's rate and channels; empty when SDL cannot convert them.
std::vector<uint8_t> ToMixerFormat(const AudioClip& clip) {
  SDL_AudioStream* stream =
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.sampleRate(),
                         AUDIO_S16SYS, kMixChannels, kRate);
  if (!stream) return {};
  const std::vector<int16_t>& samples = clip.samples();
  const auto frames = static_cast<uint64_t>(clip.frameCount());
  const uint64_t rate = static_cast<uint64_t>(clip.sampleRate());
  std::vector<uint8_t> out(static_cast<size_t>((frames * kRate + rate - 1) / rate) * kMixChannels *
                           sizeof(int16_t));
  size_t got = 0;
  auto take = [&] {
    for (int n;
         got < out.size() && (n = SDL_AudioStreamGet(stream, out.data() + got,
                                                     static_cast<int>(out.size() - got))) > 0;)
      got += static_cast<size_t>(n);
  };
  // Fed a block at a time, so the stream's own buffers stay small; then silence, to push the
  // clip's last samples out of the resampler (a flush keeps some of them back).
  constexpr size_t kBlock = 4096;
  bool fed = true;
  for (size_t at = 0; fed && at < samples.size(); at += kBlock) {
    const size_t n = std::min(kBlock, samples.size() - at);
    fed =
        SDL_AudioStreamPut(stream, samples.data() + at, static_cast<int>(n * sizeof(int16_t))) == 0;
    take();
  }
  const std::vector<int16_t> silence(kBlock);
  for (int pushes = 0; fed && got < out.size() && pushes < 4; ++pushes) {
    fed = SDL_AudioStreamPut(stream, silence.data(),
                             static_cast<int>(silence.size() * sizeof(int16_t))) == 0;
    take();
  }
  SDL_FreeAudioStream(stream);
  if (got < out.size()) return {};
  return out;
}

// A channel effect: the voice's samples, before the mixer adds them to the sum.
void Quieter(int, void* stream, int bytes, void*) {
  auto* samples = static_cast<int16_t*>(stream);
  for (size_t i = 0; i < static_cast<size_t>(bytes) / sizeof(int16_t); ++i)
    samples[i] = static_cast<int16_t>(std::lround(samples[i] * kHeadroom));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& failure) {
  // No changes allowed: the mixer works in exactly this format whatever the card wants.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kMixChannels, kBufferFrames, nullptr, 0) != 0) {
    failure = Mix_GetError();
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // The mixer marks a paused channel with the tick count, so a pause in SDL's first
  // millisecond would not hold.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
  Mix_SetPostMix(&MixerAudioDevice::Limit, device.get());
  return device;
}

MixerAudioDevice::MixerAudioDevice() : limiter_(1.0f / kHeadroom, kLimiterRelease, kRate) {}

// On the mixer's thread, with the sum of every channel; the limiter is touched nowhere else.
void MixerAudioDevice::Limit(void* device, uint8_t* stream, int bytes) {
  static_cast<MixerAudioDevice*>(device)->limiter_.Process(
      reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  Cached& cached = chunks_[clip.get()];
  cached.clip = clip;
  const bool mixerFormat = clip->sampleRate() == kRate && clip->channels() == kMixChannels;
  if (!mixerFormat) {
    cached.converted = ToMixerFormat(*clip);
    clip->ReleaseSamples();
  }
  const auto* pcm = mixerFormat ? reinterpret_cast<const uint8_t*>(clip->samples().data())
                                : cached.converted.data();
  const size_t bytes =
      mixerFormat ? clip->samples().size() * sizeof(int16_t) : cached.converted.size();
  // The chunk plays from memory that stays ours: the clip's own samples, or their one copy in
  // the mixer's format.
  cached.chunk =
      bytes ? Mix_QuickLoad_RAW(const_cast<uint8_t*>(pcm), static_cast<Uint32>(bytes)) : nullptr;
  if (!cached.chunk) {
    chunks_.erase(clip.get());
    return nullptr;
  }
  return cached.chunk;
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
    // The mixer drops a channel's effects when it stops, so each voice is given its own; and
    // only one, whatever the channel kept.
    Mix_UnregisterAllEffects(ch);
    if (Mix_RegisterEffect(ch, &Quieter, nullptr, nullptr) == 0) return;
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
