/*
 * Renders single notes sample by sample. RenderNote picks a voice function, which sets up its
 * oscillators, noise and filters and hands Play a lambda that makes one sample; Play scales that
 * by velocity and envelope and writes it to `out`. The lambdas change state captured by reference,
 * so Play must call them once per sample, in order. Pitch reaches the oscillators as cycles per
 * sample, frequency divided by sample rate.
 */
#include "platform/audio/synth/instrument.h"

#include <cmath>

#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/filter.h"
#include "platform/audio/synth/noise.h"
#include "platform/audio/synth/oscillator.h"

namespace engine::synth {

namespace {

// Fills `out` with envelope × voice(t), for voices that need only their own running state.
template <class Voice>
void Play(const Adsr& shape, float seconds, float velocity, float sampleRate,
          std::vector<float>& out, Voice&& voice) {
  Envelope envelope(shape, seconds, sampleRate);
  // The envelope decides the length, so the release always fits. A kick held 0.3 s with a 0.02 s
  // release at 48000 Hz gives 14401 + 961 = 15362 samples. Old contents of `out` need no clearing,
  // as every sample is overwritten.
  out.resize(envelope.length());
  const float dt = 1.0f / sampleRate;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = velocity * envelope.Next() * voice(static_cast<float>(i) * dt);
  }
}

void ElectricPiano(float hz, float seconds, float velocity, float sr, std::vector<float>& out) {
  Phasor carrier, modulator;
  const float inc = hz / sr;
  // The bark of the hammer fades quickly into a mellow tone.
  const float brightness = std::exp(-1.0f / (0.25f * sr));
  float depth = 0.35f;
  Play({0.002f, 0.6f, 0.15f, 0.12f}, seconds, velocity, sr, out, [&](float) {
    const float m = Sine(modulator.Next(inc));
    // Depth falls towards 0.03, not zero, so a held note keeps a trace of overtones. The gap
    // shrinks to about 37 % every 0.25 s: 0.35 becomes roughly 0.15 after the first quarter
    // second.
    depth = 0.03f + (depth - 0.03f) * brightness;
    return Sine(carrier.Next(inc) + depth * m);
  });
}

void Bell(float hz, float seconds, float velocity, float sr, std::vector<float>& out) {
  Phasor carrier, modulator;
  const float inc = hz / sr;
  const float brightness = std::exp(-1.0f / (0.15f * sr));
  float depth = 0.25f;
  Play({0.001f, 0.5f, 0.0f, 0.2f}, seconds, velocity, sr, out, [&](float) {
    // At 3.5 times the carrier, the modulator puts partials off the whole-number harmonics, which
    // makes the tone metallic. Here the depth does fade to nothing, leaving a plain sine.
    const float m = Sine(modulator.Next(inc * 3.5f));
    depth *= brightness;
    return Sine(carrier.Next(inc) + depth * m);
  });
}

// Three saws a few cents apart, darkened by two low-pass stages.
void Saws(const Adsr& shape, float cutoff, float hz, float seconds, float velocity, float sr,
          std::vector<float>& out) {
  Phasor a, b, c;
  // Different starting phases keep the detuned saws from lining up into one buzz.
  b.phase = 0.33f;
  c.phase = 0.67f;
  // At 440 Hz the outer saws run near 442.6 and 437.4 Hz, so each drifts against the middle one
  // about 2.6 times a second.
  const float ia = hz / sr, ib = ia * 1.006f, ic = ia * 0.994f;
  OnePole first, second;
  first.SetCutoff(cutoff, sr);
  second.SetCutoff(cutoff, sr);
  Play(shape, seconds, velocity, sr, out, [&](float) {
    const float raw = Saw(a.Next(ia), ia) + Saw(b.Next(ib), ib) + Saw(c.Next(ic), ic);
    // The factor of a third keeps the sum of three saws near the level of one.
    return second.LowPass(first.LowPass(raw * 0.33f));
  });
}

void Bass(float hz, float seconds, float velocity, float sr, std::vector<float>& out) {
  Phasor body, bite;
  const float inc = hz / sr;
  OnePole tone;
  // The cutoff follows the pitch, so low and high notes keep the same share of bite.
  tone.SetCutoff(4.0f * hz, sr);
  Play({0.004f, 0.25f, 0.7f, 0.04f}, seconds, velocity, sr, out, [&](float) {
    const float p = body.Next(inc);
    return 0.8f * Sine(p) + 0.25f * Sine(2.0f * p) + 0.2f * tone.LowPass(Saw(bite.Next(inc), inc));
  });
}

void Lead(float hz, float seconds, float velocity, float sr, std::vector<float>& out) {
  Phasor osc;
  OnePole tone;
  tone.SetCutoff(2400.0f, sr);
  Play({0.01f, 0.3f, 0.6f, 0.08f}, seconds, velocity, sr, out, [&](float t) {
    // Vibrato only once the note has settled, as a player would.
    const float wobble = t > 0.18f ? 0.004f * Sine(5.5f * t) : 0.0f;
    // The same wobbling step drives both the phase and Square's edge smoothing, whose width must
    // match the real step.
    const float inc = hz * (1.0f + wobble) / sr;
    return 0.5f * tone.LowPass(Square(osc.Next(inc), inc));
  });
}

void Brass(float hz, float seconds, float velocity, float sr, std::vector<float>& out) {
  Phasor osc;
  StateVariable filter;
  int untilRetune = 0;
  Play({0.03f, 0.4f, 0.8f, 0.12f}, seconds, velocity, sr, out, [&](float t) {
    // The mute opens and closes once per note: the "wah". Retuned every millisecond or so;
    // the filter's tan() is too dear to pay per sample.
    if (untilRetune-- == 0) {
      // Sine counts in cycles, so half a cycle spans the note: the cutoff climbs from 300 to 1700
      // Hz at the middle and returns. The fmin holds it closed through the release, when t passes
      // `seconds`.
      const float open = Sine(0.5f * std::fmin(t / seconds, 1.0f));
      filter.Set(300.0f + 1400.0f * open, 1.4f, sr);
      // The counter starts at zero so the very first sample tunes the filter; untuned, its low
      // output would stay silent. Testing before decrementing makes the gap 33 samples.
      untilRetune = 32;
    }
    const float wobble = t > 0.25f ? 0.012f * Sine(5.0f * t) : 0.0f;
    const float inc = hz * (1.0f + wobble) / sr;
    return 0.7f * filter.Process(Saw(osc.Next(inc), inc)).low;
  });
}

// A falling exponential, one sample at a time: exp() per sample would dominate start-up.
class Decay {
 public:
  Decay(float seconds, float sr) : step_(std::exp(-1.0f / (seconds * sr))) {}
  float Next() {
    // Returns the value before stepping, so the first sample gets the full 1.
    const float now = value_;
    value_ *= step_;
    return now;
  }

 private:
  float step_;
  float value_ = 1;
};

void Kick(float velocity, float sr, std::vector<float>& out) {
  Phasor osc;
  Decay sweep(0.035f, sr);
  Play({0.001f, 0.16f, 0.0f, 0.02f}, 0.3f, velocity, sr, out, [&](float) {
    // The pitch drops from 158 Hz towards 48 Hz, passing about 88 Hz after 35 ms; that fall is the
    // thump.
    const float hz = 48.0f + 110.0f * sweep.Next();
    return Sine(osc.Next(hz / sr));
  });
}

void Snare(float velocity, float sr, std::vector<float>& out) {
  Noise noise(0x51a4e);
  StateVariable filter;
  filter.Set(2200.0f, 0.7f, sr);
  Phasor body;
  Decay thud(0.04f, sr);
  Play({0.001f, 0.08f, 0.0f, 0.03f}, 0.18f, velocity, sr, out, [&](float) {
    const float rattle = filter.Process(noise.Next()).band;
    // The tonal thud has its own, faster decay on top of the envelope, so the noise outlasts it.
    return 0.9f * rattle + 0.45f * thud.Next() * Sine(body.Next(190.0f / sr));
  });
}

void Clap(float velocity, float sr, std::vector<float>& out) {
  Noise noise(0xc1a9);
  StateVariable filter;
  filter.Set(1500.0f, 1.2f, sr);
  // For the first 30 ms the gain swings between 0.2 and 1 a little over three times, then stays at
  // 1.
  Play({0.001f, 0.09f, 0.0f, 0.03f}, 0.16f, velocity, sr, out, [&](float t) {
    // A few hands, a few milliseconds apart.
    const float flutter = t < 0.03f ? 0.6f + 0.4f * Sine(t * 110.0f) : 1.0f;
    return 1.1f * flutter * filter.Process(noise.Next()).band;
  });
}

// `seconds` is how long the note is held and `decay` how fast it dies. Both hats share one noise
// seed, so they differ only in these two times.
void Hat(float seconds, float decay, float velocity, float sr, std::vector<float>& out) {
  Noise noise(0x4a7);
  OnePole lowCut;
  lowCut.SetCutoff(6500.0f, sr);
  Play({0.0005f, decay, 0.0f, 0.015f}, seconds, velocity, sr, out,
       [&](float) { return 0.5f * lowCut.HighPass(noise.Next()); });
}

}  // namespace

void RenderNote(Instrument instrument, float midi, float seconds, float velocity, float sampleRate,
                std::vector<float>& out) {
  const float hz = MidiToHz(midi);
  // There is no default, so a compiler that checks enum switches can point out a new instrument
  // without a case.
  switch (instrument) {
    case Instrument::ElectricPiano:
      return ElectricPiano(hz, seconds, velocity, sampleRate, out);
    case Instrument::Bell:
      return Bell(hz, seconds, velocity, sampleRate, out);
    case Instrument::Pad:
      return Saws({0.3f, 1.5f, 0.8f, 0.5f}, 1400.0f, hz, seconds, velocity, sampleRate, out);
    case Instrument::Stab:
      return Saws({0.004f, 0.12f, 0.25f, 0.06f}, 2600.0f, hz, seconds, velocity, sampleRate, out);
    case Instrument::Bass:
      return Bass(hz, seconds, velocity, sampleRate, out);
    case Instrument::Lead:
      return Lead(hz, seconds, velocity, sampleRate, out);
    case Instrument::Brass:
      return Brass(hz, seconds, velocity, sampleRate, out);
    // Drums from here on set their own held time, so neither `seconds` nor the pitch reaches them.
    case Instrument::Kick:
      return Kick(velocity, sampleRate, out);
    case Instrument::Snare:
      return Snare(velocity, sampleRate, out);
    case Instrument::Clap:
      return Clap(velocity, sampleRate, out);
    case Instrument::Hat:
      return Hat(0.03f, 0.02f, velocity, sampleRate, out);
    case Instrument::OpenHat:
      return Hat(0.15f, 0.12f, velocity, sampleRate, out);
  }
}

}  // namespace engine::synth
