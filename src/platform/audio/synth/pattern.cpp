/*
 * Turns short text into notes timed in beats. Melody reads words one after another, each a pitch
 * with an optional length; Steps reads one character per quarter beat against the chord of the
 * current bar, and Hits is Steps with empty chords. Bad text raises no error: an unknown pitch
 * letter gives note 60 and an unknown step character a rest.
 */
#include "platform/audio/synth/pattern.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace engine::synth {

namespace {

constexpr int kStepsPerBar = 16;
constexpr float kBeatsPerStep = 0.25f;

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    const size_t end = text.find(' ', at);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    // Trailing spaces leave `at` at the end of the text, and this test keeps them from adding an
    // empty word.
    if (stop > at) words.push_back(text.substr(at, stop - at));
    at = stop;
  }
  return words;
}

float Number(std::string_view text) {
  // The copy supplies the terminating null that strtof needs and a view does not promise.
  return std::strtof(std::string(text).c_str(), nullptr);
}

// The notes one step character starts, or nothing for a rest.
std::vector<float> TonesFor(char step, const std::vector<float>& chord, float drumPitch,
                            float& strength) {
  strength = 1;
  // Digits pick chord notes, so without a chord they rest; this also keeps the modulo below from
  // dividing by zero.
  if (chord.empty() && std::isdigit(static_cast<unsigned char>(step))) return {};
  const float root = chord.empty() ? drumPitch : chord.front();
  switch (step) {
    case 'R':
      return {root};
    case 'F':
      return {root + 7};
    case 'O':
      return {root + 12};
    case 'L':
      return {root - 5};
    case 'C':
      return chord;
    case 'X':
      return {drumPitch};
    case 'x':
      strength = 0.7f;
      return {drumPitch};
    case 'o':
      strength = 0.4f;
      return {drumPitch};
    default:
      break;
  }
  if (!std::isdigit(static_cast<unsigned char>(step))) return {};
  const auto index = static_cast<size_t>(step - '0');
  const size_t count = chord.size();
  // Digits past the chord's size wrap around an octave higher: with three notes, '4' is the second
  // note plus 12.
  return {chord[index % count] + 12.0f * static_cast<float>(index / count)};
}

}  // namespace

float NoteNumber(std::string_view name) {
  static constexpr int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return 60;
  int pitch = kPitchClass[name[0] - 'A'];
  size_t at = 1;
  if (at < name.size() && name[at] == '#') ++pitch, ++at;
  if (at < name.size() && name[at] == 'b') --pitch, ++at;
  int octave = 4;
  // With no digits to read, the octave stays 4. "Bb3" gives 12 × 4 + 10 = 58.
  std::from_chars(name.data() + at, name.data() + name.size(), octave);
  return static_cast<float>(12 * (octave + 1) + pitch);
}

std::vector<float> Voicing(std::string_view names) {
  std::vector<float> notes;
  for (std::string_view word : Words(names)) notes.push_back(NoteNumber(word));
  return notes;
}

std::vector<Note> Melody(std::string_view text, float beat, float velocity) {
  std::vector<Note> notes;
  for (std::string_view word : Words(text)) {
    const size_t slash = word.find('/');
    const float beats = slash == std::string_view::npos ? 1.0f : Number(word.substr(slash + 1));
    const std::string_view pitch = word.substr(0, slash);
    // A rest adds no note but still takes its time: from beat 0, "C4/2 - E4" puts E4 on beat 3.
    if (pitch != "-") notes.push_back({beat, beats, NoteNumber(pitch), velocity});
    beat += beats;
  }
  return notes;
}

std::vector<Note> Steps(std::string_view pattern, const std::vector<std::vector<float>>& chords,
                        float velocity, float drumPitch) {
  std::vector<Note> notes;
  if (pattern.empty() || chords.empty()) return notes;
  const size_t total = chords.size() * kStepsPerBar;
  size_t held = 0;  // notes started by the last step, which '-' lengthens
  for (size_t step = 0; step < total; ++step) {
    // The pattern wraps by its own length, not by the bar, so one of 12 steps shifts against the
    // chords.
    const char c = pattern[step % pattern.size()];
    if (c == '-') {
      // Each tone of a held chord grows together, so "C---" lasts one beat. After a rest `held` is
      // 0 and '-' lengthens nothing.
      for (size_t i = notes.size() - held; i < notes.size(); ++i) notes[i].beats += kBeatsPerStep;
      continue;
    }
    float strength = 1;
    const std::vector<float> tones = TonesFor(c, chords[step / kStepsPerBar], drumPitch, strength);
    held = tones.size();
    for (float midi : tones) {
      notes.push_back(
          {static_cast<float>(step) * kBeatsPerStep, kBeatsPerStep, midi, velocity * strength});
    }
  }
  return notes;
}

std::vector<Note> Hits(std::string_view pattern, int bars, float velocity) {
  // The empty chords only set the number of bars; R, F, O and L then count from the drum pitch,
  // while C and digits rest.
  return Steps(pattern, std::vector<std::vector<float>>(static_cast<size_t>(bars)), velocity);
}

}  // namespace engine::synth
