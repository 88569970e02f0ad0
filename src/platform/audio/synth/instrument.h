#pragma once

#include <vector>

namespace engine::synth {

// The voices our music and jingles are played on.
enum class Instrument {
  ElectricPiano,  // soft FM keys
  Bell,           // bright inharmonic FM, for sparkles and dings
  Pad,            // detuned, filtered saws with a slow swell
  Stab,           // the pad's saws with a short, punchy envelope
  Bass,           // round sine bass with a little bite
  Lead,           // filtered square with delayed vibrato
  Brass,          // saw with a swelling filter, for the sad trombone
  Kick,
  Snare,
  Clap,
  Hat,
  OpenHat,
};

// Renders one note (pitch as a MIDI number, drums ignore it) held for `seconds`, into `out`,
// which is resized to the note's full length including its release.
void RenderNote(Instrument instrument, float midi, float seconds, float velocity, float sampleRate,
                std::vector<float>& out);

}  // namespace engine::synth
