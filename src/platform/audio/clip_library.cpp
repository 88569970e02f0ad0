#include "platform/audio/clip_library.h"

#include "platform/audio/synth/effects.h"
#include "platform/audio/synth/level.h"
#include "platform/audio/synth/songs.h"
#include "platform/core/log.h"

namespace engine {

namespace {

constexpr float kEffectRate = 44100;

// Loudness targets (RMS, peak): effects a little above the music, short ticks kept polite.
struct Level {
  float rms, peak;
};
constexpr Level kMusic{0.12f, 0.8f};
constexpr Level kJingle{0.2f, 0.85f};
constexpr Level kCue{0.18f, 0.7f};
// A pure tone near 3 kHz, where the ear is most sensitive, sounds louder than its RMS says.
constexpr Level kWhistle{0.13f, 0.6f};
constexpr Level kTick{0.16f, 0.5f};
// Jingles ring on this long past their last beat.
constexpr double kJingleTail = 0.1;

std::vector<float> Effect(std::vector<float> samples, Level level) {
  synth::FadeEdges(samples, kEffectRate, 0.001f, 0.005f);
  synth::Normalise(samples, level.rms, level.peak);
  return samples;
}

std::vector<float> Jingle(const synth::Song& song) {
  std::vector<float> samples = synth::RenderOnce(song, kJingleTail);
  synth::FadeEdges(samples, song.sampleRate, 0.001f, 0.08f);
  synth::Normalise(samples, kJingle.rms, kJingle.peak);
  return samples;
}

std::vector<float> Loop(const synth::Song& song) {
  std::vector<float> samples = synth::RenderLoop(song);
  synth::Normalise(samples, kMusic.rms, kMusic.peak);
  return samples;
}

// Each clip's rate and length are known from its recipe alone; its samples are made when first
// wanted.
struct Maker {
  std::string_view name;
  float (*sampleRate)();
  size_t (*length)();
  std::vector<float> (*make)();
};

float EffectRate() {
  return kEffectRate;
}

// The music first: it is what a scene plays as it starts, and the longest to make; the menu's
// first of all, since the first scene plays it.
const Maker kMakers[] = {
    {"menu_music", [] { return synth::MenuSong().sampleRate; },
     [] { return synth::LoopLength(synth::MenuSong()); }, [] { return Loop(synth::MenuSong()); }},
    {"game_music_0", [] { return synth::GameSong(0).sampleRate; },
     [] { return synth::LoopLength(synth::GameSong(0)); }, [] { return Loop(synth::GameSong(0)); }},
    {"game_music_1", [] { return synth::GameSong(1).sampleRate; },
     [] { return synth::LoopLength(synth::GameSong(1)); }, [] { return Loop(synth::GameSong(1)); }},
    {"game_music_2", [] { return synth::GameSong(2).sampleRate; },
     [] { return synth::LoopLength(synth::GameSong(2)); }, [] { return Loop(synth::GameSong(2)); }},
    {"complete", [] { return synth::CompleteJingle().sampleRate; },
     [] { return synth::OnceLength(synth::CompleteJingle(), kJingleTail); },
     [] { return Jingle(synth::CompleteJingle()); }},
    {"fail", [] { return synth::FailJingle().sampleRate; },
     [] { return synth::OnceLength(synth::FailJingle(), kJingleTail); },
     [] { return Jingle(synth::FailJingle()); }},
    {"whistle", EffectRate, [] { return synth::WhistleLength(kEffectRate); },
     [] { return Effect(synth::Whistle(kEffectRate), kWhistle); }},
    {"swipe", EffectRate, [] { return synth::SwipeLength(kEffectRate); },
     [] { return Effect(synth::Swipe(kEffectRate), kCue); }},
    {"click_front", EffectRate, [] { return synth::ClickFrontLength(kEffectRate); },
     [] { return Effect(synth::ClickFront(kEffectRate), kTick); }},
    {"click_game", EffectRate, [] { return synth::ClickGameLength(kEffectRate); },
     [] { return Effect(synth::ClickGame(kEffectRate), kTick); }},
    {"coin", EffectRate, [] { return synth::CoinLength(kEffectRate); },
     [] { return Effect(synth::Coin(kEffectRate), kTick); }},
    {"swish", EffectRate, [] { return synth::SwishLength(kEffectRate); },
     [] { return Effect(synth::Swish(kEffectRate), kCue); }},
};

}  // namespace

ClipLibrary::ClipLibrary() {
  for (const Maker& m : kMakers) {
    clips_.emplace(std::string(m.name),
                   std::make_shared<const AudioClip>(
                       std::string(m.name), static_cast<int>(m.sampleRate()), m.length(), m.make));
  }
}

void ClipLibrary::PrepareFirst() const {
  clips_.find(kMakers[0].name)->second->Prepare();
}

void ClipLibrary::Prepare() const {
  std::vector<std::shared_ptr<const AudioClip>> inOrder;
  for (const Maker& m : kMakers) inOrder.push_back(clips_.find(m.name)->second);
  AudioClip::PrepareInTurn(std::move(inOrder));
}

bool ClipLibrary::Knows(std::string_view name) {
  for (const Maker& m : kMakers)
    if (m.name == name) return true;
  return false;
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) const {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    Log::Error("audio: no clip named \"" + std::string(name) + "\"");
    return nullptr;
  }
  return it->second;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

}  // namespace engine
