#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/synth/song.h"

namespace engine::synth {

// Little notations that keep the songs readable as music rather than as tables of numbers.

// "C4", "F#3", "Bb2" as a MIDI number (C4 = 60).
float NoteNumber(std::string_view name);

// Space-separated note names: "E4 G4 B4 D5".
std::vector<float> Voicing(std::string_view names);

// "E5/1.5 D5/.5 -/1 C5/1": notes (or '-' rests) with their lengths in beats, from `beat` on.
std::vector<Note> Melody(std::string_view text, float beat = 0, float velocity = 1);

// Sixteenth-note steps, one bar of 16 per chord in `chords` (a pattern shorter than the
// song's bars repeats). A step starts notes, '-' holds the last one on, '.' rests.
//   digit 0-9: that tone of the bar's chord, counting upwards and past the top by octaves
//   'R' root, 'F' fifth above, 'O' octave above, 'L' fifth below (bass lines; the root is the
//       chord's lowest note)
//   'C' the whole chord
//   'X' / 'x' / 'o': a hit at full, normal or ghost strength (drums; plays `drumPitch`)
std::vector<Note> Steps(std::string_view pattern, const std::vector<std::vector<float>>& chords,
                        float velocity = 1, float drumPitch = 60);

// Drum hits over `bars` bars.
std::vector<Note> Hits(std::string_view pattern, int bars, float velocity = 1);

}  // namespace engine::synth
