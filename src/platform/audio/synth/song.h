#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/synth/instrument.h"

namespace engine::synth {

// Positions and lengths are in beats.
struct Note {
  float beat = 0;
  float beats = 1;
  float midi = 60;
  float velocity = 1;
};

struct Part {
  Instrument instrument;
  float gain = 1;
  float echoSend = 0;  // how much of this part feeds the echo
  std::vector<Note> notes;
};

struct Song {
  float bpm = 120;
  int beats = 16;  // length of the loop
  float sampleRate = 22050;
  float echoBeats = 0.75f;
  float echoFeedback = 0.35f;
  std::vector<Part> parts;

  double seconds() const { return beats * 60.0 / bpm; }
};

// Frames of RenderLoop and RenderOnce, known without rendering.
size_t LoopLength(const Song& song);
size_t OnceLength(const Song& song, double tailSeconds);

// The song as one loop: whatever rings past the end (releases, echoes) is folded back onto the
// start, so playing it on repeat has no seam.
std::vector<float> RenderLoop(const Song& song);

// The same song played once, from silence to silence: tails run on past the last beat.
std::vector<float> RenderOnce(const Song& song, double tailSeconds);

}  // namespace engine::synth
