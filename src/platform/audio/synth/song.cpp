#include "platform/audio/synth/song.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/audio/synth/echo.h"

namespace engine::synth {

namespace {

// Adds `note` into `out` from `start`; a looping track wraps past its end, a one-off drops it.
void AddAt(std::vector<float>& out, size_t start, const std::vector<float>& note, float gain,
           bool wraps) {
  const size_t size = out.size();
  size_t at = start % size;
  for (float s : note) {
    out[at] += gain * s;
    if (++at == size) {
      if (!wraps) return;
      at = 0;
    }
  }
}

// Songs repeat themselves: every hi-hat is the same hi-hat. Each distinct note is rendered
// once and reused, which is most of what keeps start-up quick; it is let go after its last use,
// so a song holds only the notes it has still to place.
class NoteCache {
 public:
  NoteCache(const Song& song, double secondsPerBeat)
      : sampleRate_(song.sampleRate), secondsPerBeat_(secondsPerBeat) {
    for (const Part& part : song.parts)
      for (const Note& n : part.notes) ++rendered_[KeyOf(part.instrument, n)].usesLeft;
  }
  // The note's samples, good until the next call.
  const std::vector<float>& Take(Instrument instrument, const Note& n) {
    auto it = rendered_.find(KeyOf(instrument, n));
    Entry& entry = it->second;
    if (entry.samples.empty()) {
      RenderNote(instrument, n.midi, static_cast<float>(n.beats * secondsPerBeat_), n.velocity,
                 sampleRate_, entry.samples);
    }
    if (last_ != rendered_.end()) rendered_.erase(last_);
    last_ = --entry.usesLeft == 0 ? it : rendered_.end();
    return entry.samples;
  }

 private:
  using Key = std::tuple<Instrument, float, float, float>;
  struct Entry {
    int usesLeft = 0;
    std::vector<float> samples;
  };
  static Key KeyOf(Instrument instrument, const Note& n) {
    return {instrument, n.midi, n.beats, n.velocity};
  }

  float sampleRate_;
  double secondsPerBeat_;
  std::map<Key, Entry> rendered_;
  // A note used for the last time, erased at the next call once its caller is done with it.
  std::map<Key, Entry>::iterator last_ = rendered_.end();
};

std::vector<float> Render(const Song& song, size_t frames, bool wraps) {
  const double secondsPerBeat = 60.0 / song.bpm;
  bool echoes = false;
  for (const Part& part : song.parts) echoes = echoes || part.echoSend > 0;
  std::vector<float> mix(frames, 0.0f), sends(echoes ? frames : 0, 0.0f);
  {
    NoteCache cache(song, secondsPerBeat);
    for (const Part& part : song.parts) {
      for (const Note& n : part.notes) {
        const std::vector<float>& note = cache.Take(part.instrument, n);
        const auto start =
            static_cast<size_t>(std::lround(n.beat * secondsPerBeat * song.sampleRate));
        AddAt(mix, start, note, part.gain, wraps);
        if (part.echoSend > 0) AddAt(sends, start, note, part.gain * part.echoSend, wraps);
      }
    }
  }
  if (echoes) {
    const auto delay =
        static_cast<size_t>(std::lround(song.echoBeats * secondsPerBeat * song.sampleRate));
    AddEcho(mix, sends, delay, song.echoFeedback, wraps);
  }
  return mix;
}

}  // namespace

size_t LoopLength(const Song& song) {
  return static_cast<size_t>(std::lround(song.seconds() * song.sampleRate));
}

size_t OnceLength(const Song& song, double tailSeconds) {
  return static_cast<size_t>(std::lround((song.seconds() + tailSeconds) * song.sampleRate));
}

std::vector<float> RenderLoop(const Song& song) {
  return Render(song, LoopLength(song), true);
}

std::vector<float> RenderOnce(const Song& song, double tailSeconds) {
  return Render(song, OnceLength(song, tailSeconds), false);
}

}  // namespace engine::synth
