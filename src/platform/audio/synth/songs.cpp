/*
 * Builds the game's loops and jingles as plain Song data; nothing is rendered here. The loop
 * builders turn chord names into one chord per bar through Bars, expand step patterns over those
 * bars with Steps and Hits, write tunes with Melody, and push each result as a Part. A bar is 16
 * sixteenths, or 4 beats, so the number of chords, the bar count given to Hits and the summed
 * melody lengths must all agree with the song's `beats`. The jingles place notes freely by beat
 * instead.
 */
#include "platform/audio/synth/songs.h"

#include "platform/audio/synth/pattern.h"

namespace engine::synth {

namespace {

using Chords = std::vector<std::vector<float>>;

// One chord per string, in bar order; Steps later spends one bar on each, so four strings cover 16
// beats.
Chords Bars(std::initializer_list<const char*> voicings) {
  Chords chords;
  for (const char* v : voicings) chords.push_back(Voicing(v));
  return chords;
}

// Takes the notes by value, so the caller's line stays as it was and can be layered with the
// shifted copy. The shift is in semitones: -12 is one octave down.
std::vector<Note> Octave(std::vector<Note> notes, float shift) {
  for (Note& n : notes) n.midi += shift;
  return notes;
}

// A calm loop in C: keys rolling over soft pads, a gentle melody with echo, a light beat.
Song Menu() {
  // Entry i of both lists sounds in the same bar, so a chord changed in one usually needs its
  // partner changed too.
  const Chords roots = Bars({"C2", "A1", "F1", "G1"});
  const Chords pads = Bars({"C4 E4 G4 B4", "C4 E4 G4 A4", "C4 E4 F4 A4", "B3 D4 G4 A4"});
  // Fields not named keep Song's defaults, here a sample rate of 22050. The named ones must stay
  // in the order Song declares them.
  Song song{.bpm = 92, .beats = 16, .echoBeats = 0.75f, .echoFeedback = 0.4f, .parts = {}};
  // The two numbers are gain and echo send. 'C' starts all the chord's tones and the 15 dashes
  // hold them, so each pad chord lasts its full bar.
  song.parts.push_back({Instrument::Pad, 0.12f, 0.0f, Steps("C---------------", pads)});
  // Digits past the chord's four tones climb an octave: over C4 E4 G4 B4, 0 is C4 (60), 4 is C5
  // (72) and 6 is G5 (79).
  song.parts.push_back(
      {Instrument::ElectricPiano, 0.16f, 0.15f, Steps("0.2.4.5.6.5.4.2.", pads, 0.8f)});
  // Over C2 (36) this holds the root for 2 beats, the fifth above (43) for 1, then the root again
  // for 1.
  song.parts.push_back({Instrument::Bass, 0.42f, 0.0f, Steps("R-------F---R---", roots)});
  song.parts.push_back({Instrument::ElectricPiano, 0.3f, 0.45f,
                        Melody("E5/1.5 D5/.5 C5/1 G4/1 A4/1.5 C5/.5 E5/2 "
                               "F5/1 E5/.5 D5/.5 C5/1 A4/1 B4/1.5 C5/.5 D5/2")});
  // The 4 is the number of bars: 4 bars of 4 beats fill the 16-beat loop.
  song.parts.push_back({Instrument::Kick, 0.5f, 0.0f, Hits("X.......x.x.....", 4)});
  song.parts.push_back({Instrument::Clap, 0.18f, 0.1f, Hits("....x.......x...", 4)});
  song.parts.push_back({Instrument::Hat, 0.12f, 0.0f, Hits("..x...x...x...xo", 4)});
  return song;
}

// Bright pop in G: four on the floor, off-beat chord stabs, a bell-and-keys hook.
Song Game0() {
  const Chords roots = Bars({"G1", "D2", "E2", "C2", "G1", "D2", "C2", "D2"});
  const Chords stabs = Bars({"G3 B3 D4", "F#3 A3 D4", "G3 B3 E4", "G3 C4 E4", "G3 B3 D4",
                             "F#3 A3 D4", "G3 C4 E4", "F#3 A3 D4"});
  // Lengths add up to 32 beats, rests included, so the hook spans the loop exactly once. It is
  // kept in a variable because two parts play it.
  const std::vector<Note> hook = Melody(
      "D5/.5 D5/.5 B4/.5 D5/.5 G5/1 F#5/.5 E5/.5 F#5/1.5 E5/.5 D5/1 A4/1 "
      "B4/.5 E5/.5 G5/.5 E5/.5 B5/1 A5/.5 G5/.5 E5/1.5 D5/.5 E5/1 -/1 "
      "D5/.5 D5/.5 B4/.5 D5/.5 G5/1 F#5/.5 E5/.5 A5/1.5 F#5/.5 D5/1 E5/1 "
      "G5/.5 E5/.5 C5/.5 E5/.5 G5/1 A5/1 F#5/1.5 E5/.5 D5/1 -/1");
  Song song{.bpm = 124, .beats = 32, .echoBeats = 0.5f, .echoFeedback = 0.3f, .parts = {}};
  song.parts.push_back({Instrument::Pad, 0.08f, 0.0f, Steps("C---------------", stabs)});
  // Chords start on steps 2, 6, 10 and 14, which are beats 0.5, 1.5, 2.5 and 3.5, halfway between
  // the kicks.
  song.parts.push_back({Instrument::Stab, 0.16f, 0.1f, Steps("..C-..C-..C-..C-", stabs)});
  song.parts.push_back({Instrument::Bass, 0.45f, 0.0f, Steps("R-R-O-R-R-R-O-F-", roots)});
  song.parts.push_back({Instrument::Bell, 0.2f, 0.3f, hook});
  // Doubles the bell's hook an octave lower, note for note.
  song.parts.push_back({Instrument::ElectricPiano, 0.2f, 0.2f, Octave(hook, -12)});
  song.parts.push_back({Instrument::Kick, 0.7f, 0.0f, Hits("X...X...X...X...", 8)});
  song.parts.push_back({Instrument::Clap, 0.32f, 0.05f, Hits("....X.......X...", 8)});
  song.parts.push_back({Instrument::Hat, 0.16f, 0.0f, Hits("o.x.o.x.o.x.o.x.", 8)});
  // This pattern is 32 steps, two bars, so the open hat sounds only near the end of every second
  // bar, first at beat 7.5.
  song.parts.push_back(
      {Instrument::OpenHat, 0.08f, 0.0f, Hits("..............................x.", 8)});
  return song;
}

// Driving synth-pop in A minor: rolling bell arpeggios, pumping bass, the keys join halfway.
Song Game1() {
  const Chords roots = Bars({"A1", "F1", "C2", "G1"});
  const Chords arps = Bars({"A3 C4 E4", "A3 C4 F4", "G3 C4 E4", "G3 B3 D4"});
  Song song{.bpm = 132, .beats = 32, .echoBeats = 0.75f, .echoFeedback = 0.35f, .parts = {}};
  // The progression has four chords but the loop has eight bars. Steps takes its length from the
  // chord list, so the list is doubled; four chords would leave beats 16 to 32 without pad, bells
  // and bass.
  Chords eightBars = arps, eightRoots = roots;
  eightBars.insert(eightBars.end(), arps.begin(), arps.end());
  eightRoots.insert(eightRoots.end(), roots.begin(), roots.end());
  song.parts.push_back({Instrument::Pad, 0.1f, 0.0f, Steps("C---------------", eightBars)});
  // These chords have three tones, so 3 and 4 are the first two an octave up: over A3 C4 E4 they
  // give A4 and C5.
  song.parts.push_back({Instrument::Bell, 0.13f, 0.2f, Steps("0123210123432123", eightBars, 0.9f)});
  song.parts.push_back({Instrument::Bass, 0.45f, 0.0f, Steps("R-.R.RR-.R.RO-R-", eightRoots)});
  // The final argument starts the tune at beat 16; its lengths add up to 16, so it ends with the
  // loop at beat 32.
  song.parts.push_back({Instrument::ElectricPiano, 0.32f, 0.4f,
                        Melody("E5/.75 E5/.75 D5/.5 C5/1 A4/1 C5/.75 C5/.75 D5/.5 F5/1 E5/1 "
                               "G5/.75 E5/.75 C5/.5 E5/1 D5/1 B4/1.5 C5/.5 D5/2",
                               16)});
  song.parts.push_back({Instrument::Kick, 0.7f, 0.0f, Hits("X.....x.X.......", 8)});
  song.parts.push_back({Instrument::Snare, 0.3f, 0.05f, Hits("....X.......X...", 8)});
  song.parts.push_back({Instrument::Hat, 0.12f, 0.0f, Hits("xoxoxoxoxoxoxoxo", 8)});
  song.parts.push_back({Instrument::OpenHat, 0.07f, 0.0f, Hits("..............x.", 8)});
  return song;
}

// Bouncy funk in B minor: syncopated stabs and bass, a square-wave hook with echo.
Song Game2() {
  const Chords roots = Bars({"B1", "G1", "D2", "A1", "B1", "G1", "D2", "A1"});
  const Chords stabs = Bars({"B3 D4 F#4", "B3 D4 G4", "A3 D4 F#4", "A3 C#4 E4", "B3 D4 F#4",
                             "B3 D4 G4", "A3 D4 F#4", "A3 C#4 E4"});
  Song song{.bpm = 140, .beats = 32, .echoBeats = 0.75f, .echoFeedback = 0.3f, .parts = {}};
  song.parts.push_back({Instrument::Stab, 0.18f, 0.1f, Steps("C-..C-.C..C-C...", stabs)});
  song.parts.push_back({Instrument::Bass, 0.5f, 0.0f, Steps("R--R--O-R-R--F-R", roots)});
  // The half-beat rests shorten the repeated notes and still count towards the 32 beats, so
  // removing one would pull all later notes forward.
  song.parts.push_back({Instrument::Lead, 0.3f, 0.35f,
                        Melody("F#5/.5 -/.5 F#5/.5 E5/.5 D5/.5 E5/.5 F#5/1 "
                               "D5/.5 -/.5 D5/.5 B4/.5 D5/1 -/1 "
                               "A5/.5 -/.5 A5/.5 F#5/.5 E5/.5 F#5/.5 A5/1 "
                               "E5/1.5 C#5/.5 E5/1 -/1 "
                               "F#5/.5 -/.5 F#5/.5 E5/.5 D5/.5 E5/.5 F#5/1 "
                               "G5/.5 -/.5 G5/.5 F#5/.5 D5/1 B4/1 "
                               "F#5/.5 A5/.5 D6/1 C#6/.5 A5/.5 F#5/1 "
                               "E5/1 C#5/.5 E5/.5 A4/2")});
  song.parts.push_back({Instrument::Kick, 0.7f, 0.0f, Hits("X..x..X...X.....", 8)});
  // The 'o' steps are ghost notes, played more softly than the two full backbeats on 'X'.
  song.parts.push_back({Instrument::Snare, 0.32f, 0.05f, Hits("....X..o.o..X..o", 8)});
  song.parts.push_back({Instrument::Hat, 0.14f, 0.0f, Hits("XoxoXoxoXoxoXoxo", 8)});
  return song;
}

}  // namespace

Song MenuSong() {
  return Menu();
}

Song GameSong(int index) {
  switch (index) {
    case 1:
      return Game1();
    case 2:
      return Game2();
    // Index 0 lands here, and so does any index outside 0 to 2.
    default:
      return Game0();
  }
}

// At 120 bpm a beat is half a second. Four rising notes start 0.18 beats (90 ms) apart and
// overlap, being 0.3 long; the top note, chord and bass then land together at beat 0.8.
Song CompleteJingle() {
  Song song{.bpm = 120, .beats = 3, .sampleRate = 44100, .echoBeats = 0.375f, .parts = {}};
  song.parts.push_back({Instrument::Bell,
                        0.35f,
                        0.3f,
                        {{0.0f, 0.3f, NoteNumber("G4")},
                         {0.18f, 0.3f, NoteNumber("C5")},
                         {0.36f, 0.3f, NoteNumber("E5")},
                         {0.54f, 0.3f, NoteNumber("G5")},
                         {0.8f, 1.6f, NoteNumber("C6")},
                         {1.1f, 0.3f, NoteNumber("E6"), 0.5f},
                         {1.3f, 0.3f, NoteNumber("G6"), 0.4f}}});
  std::vector<Note> chord;
  // The first 0.8 is the start beat, the last one the velocity.
  for (float midi : Voicing("C4 E4 G4 C5")) chord.push_back({0.8f, 1.4f, midi, 0.8f});
  song.parts.push_back({Instrument::ElectricPiano, 0.2f, 0.0f, chord});
  song.parts.push_back({Instrument::Bass, 0.4f, 0.0f, {{0.8f, 1.3f, NoteNumber("C2")}}});
  return song;
}

Song FailJingle() {
  Song song{.bpm = 120, .beats = 3, .sampleRate = 44100, .parts = {}};
  // Each note and its short rest take 0.6 beats, so the notes start at 0, 0.6, 1.2 and 1.8, and
  // the last ends at 2.9, inside the 3 beats.
  const std::vector<Note> line = Melody("G4/.55 -/.05 F#4/.55 -/.05 F4/.55 -/.05 E4/1.1");
  song.parts.push_back({Instrument::Brass, 0.5f, 0.0f, line});
  song.parts.push_back({Instrument::Brass, 0.3f, 0.0f, Octave(line, -12)});
  // Starts and ends with the line's final note. No part here feeds the echo, so the song's echo
  // settings have no effect.
  song.parts.push_back({Instrument::Bass, 0.3f, 0.0f, {{1.8f, 1.1f, NoteNumber("E2")}}});
  return song;
}

}  // namespace engine::synth
