#include "platform/audio/clip_library.h"

#include <functional>
#include <future>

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

std::shared_ptr<const AudioClip> Effect(const char* name, std::vector<float> samples, Level level) {
  synth::FadeEdges(samples, kEffectRate, 0.001f, 0.005f);
  synth::Normalise(samples, level.rms, level.peak);
  return AudioClip::FromMono(name, static_cast<int>(kEffectRate), samples);
}

std::shared_ptr<const AudioClip> Jingle(const char* name, const synth::Song& song) {
  std::vector<float> samples = synth::RenderOnce(song, 0.1);
  synth::FadeEdges(samples, song.sampleRate, 0.001f, 0.08f);
  synth::Normalise(samples, kJingle.rms, kJingle.peak);
  return AudioClip::FromMono(name, static_cast<int>(song.sampleRate), samples);
}

std::shared_ptr<const AudioClip> Loop(std::string name, const synth::Song& song) {
  std::vector<float> samples = synth::RenderLoop(song);
  synth::Normalise(samples, kMusic.rms, kMusic.peak);
  return AudioClip::FromMono(std::move(name), static_cast<int>(song.sampleRate), samples);
}

}  // namespace

namespace {

struct Maker {
  std::string_view name;
  std::shared_ptr<const AudioClip> (*make)(const char* name);
};

// Longest first: they are made side by side, and each comes out the same whichever thread
// makes it.
constexpr Maker kMakers[] = {
    {"game_music_0", [](const char* n) { return Loop(n, synth::GameSong(0)); }},
    {"game_music_1", [](const char* n) { return Loop(n, synth::GameSong(1)); }},
    {"menu_music", [](const char* n) { return Loop(n, synth::MenuSong()); }},
    {"game_music_2", [](const char* n) { return Loop(n, synth::GameSong(2)); }},
    {"complete", [](const char* n) { return Jingle(n, synth::CompleteJingle()); }},
    {"fail", [](const char* n) { return Jingle(n, synth::FailJingle()); }},
    {"whistle", [](const char* n) { return Effect(n, synth::Whistle(kEffectRate), kWhistle); }},
    {"swipe", [](const char* n) { return Effect(n, synth::Swipe(kEffectRate), kCue); }},
    {"click_front", [](const char* n) { return Effect(n, synth::ClickFront(kEffectRate), kTick); }},
    {"click_game", [](const char* n) { return Effect(n, synth::ClickGame(kEffectRate), kTick); }},
    {"coin", [](const char* n) { return Effect(n, synth::Coin(kEffectRate), kTick); }},
};

}  // namespace

ClipLibrary::ClipLibrary() {
  std::vector<std::future<std::shared_ptr<const AudioClip>>> pending;
  for (const Maker& m : kMakers)
    pending.push_back(std::async(std::launch::async, m.make, m.name.data()));
  for (auto& clip : pending) {
    std::shared_ptr<const AudioClip> made = clip.get();
    clips_.emplace(made->name(), std::move(made));
  }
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
