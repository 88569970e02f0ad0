#include "platform/audio/synth/song.h"

#include <cmath>
#include <map>
#include <tuple>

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

// A feedback delay over the whole track. For a loop the delay line runs around the loop twice,
// by which time what is left to fold over is far below hearing.
std::vector<float> Echo(const std::vector<float>& dry, size_t delay, float feedback, bool wraps) {
  const size_t size = dry.size();
  std::vector<float> wet(size, 0.0f);
  if (delay == 0 || delay >= size) return wet;
  std::vector<float> line = dry;
  for (int pass = 0; pass < (wraps ? 2 : 1); ++pass) {
    for (size_t n = 0; n < size; ++n) {
      if (!wraps && n < delay) continue;
      const float fed = feedback * line[(n + size - delay) % size];
      wet[n] = fed;
      line[n] = dry[n] + fed;
    }
  }
  return wet;
}

// Songs repeat themselves: every hi-hat is the same hi-hat. Each distinct note is rendered
// once and reused, which is most of what keeps start-up quick.
class NoteCache {
 public:
  NoteCache(float sampleRate, double secondsPerBeat)
      : sampleRate_(sampleRate), secondsPerBeat_(secondsPerBeat) {}
  const std::vector<float>& Get(Instrument instrument, const Note& n) {
    auto [it, added] =
        rendered_.try_emplace(std::make_tuple(instrument, n.midi, n.beats, n.velocity));
    if (added) {
      RenderNote(instrument, n.midi, static_cast<float>(n.beats * secondsPerBeat_), n.velocity,
                 sampleRate_, it->second);
    }
    return it->second;
  }

 private:
  float sampleRate_;
  double secondsPerBeat_;
  std::map<std::tuple<Instrument, float, float, float>, std::vector<float>> rendered_;
};

std::vector<float> Render(const Song& song, size_t frames, bool wraps) {
  const double secondsPerBeat = 60.0 / song.bpm;
  std::vector<float> mix(frames, 0.0f), sends(frames, 0.0f);
  NoteCache cache(song.sampleRate, secondsPerBeat);
  for (const Part& part : song.parts) {
    for (const Note& n : part.notes) {
      const std::vector<float>& note = cache.Get(part.instrument, n);
      const auto start =
          static_cast<size_t>(std::lround(n.beat * secondsPerBeat * song.sampleRate));
      AddAt(mix, start, note, part.gain, wraps);
      if (part.echoSend > 0) AddAt(sends, start, note, part.gain * part.echoSend, wraps);
    }
  }
  const auto delay =
      static_cast<size_t>(std::lround(song.echoBeats * secondsPerBeat * song.sampleRate));
  const std::vector<float> wet = Echo(sends, delay, song.echoFeedback, wraps);
  for (size_t i = 0; i < frames; ++i) mix[i] += wet[i];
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
