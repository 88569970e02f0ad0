#include "platform/audio/synth/effects.h"

#include <cmath>

#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/filter.h"
#include "platform/audio/synth/noise.h"
#include "platform/audio/synth/oscillator.h"

namespace engine::synth {

namespace {

// How long an effect's note is held, and its envelope.
struct Timing {
  Adsr shape;
  float seconds;
};
constexpr Timing kWhistle{{0.03f, 0.3f, 0.85f, 0.12f}, 0.75f};
constexpr Timing kSwipe{{0.1f, 0.06f, 0.0f, 0.04f}, 0.3f};
constexpr Timing kClickFront{{0.0005f, 0.008f, 0.0f, 0.01f}, 0.03f};
constexpr Timing kClickGame{{0.0008f, 0.018f, 0.0f, 0.015f}, 0.05f};
constexpr Timing kCoin{{0.001f, 0.05f, 0.0f, 0.04f}, 0.11f};
constexpr Timing kSwish{{0.012f, 0.2f, 0.25f, 0.15f}, 0.3f};

size_t Length(const Timing& timing, float sampleRate) {
  return Envelope(timing.shape, timing.seconds, sampleRate).length();
}

// The sound made by voice(t), held and shaped by `timing`.
template <class Voice>
std::vector<float> Shaped(const Timing& timing, float sampleRate, Voice&& voice) {
  Envelope envelope(timing.shape, timing.seconds, sampleRate);
  std::vector<float> out(envelope.length());
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = envelope.Next() * voice(static_cast<float>(i) / sampleRate);
  }
  return out;
}

}  // namespace

std::vector<float> Whistle(float sampleRate) {
  Phasor tone;
  Noise breath(0x3157);
  StateVariable breathBand;
  breathBand.Set(3000.0f, 2.0f, sampleRate);
  return Shaped(kWhistle, sampleRate, [&](float t) {
    // The pea rattles the pitch between two tones; the referee's breath adds a slow vibrato.
    const float rattle = Sine(24.0f * t);
    const float between = 0.5f + 0.5f * std::copysign(std::sqrt(std::fabs(rattle)), rattle);
    const float hz = 2750.0f + 380.0f * between + 35.0f * Sine(6.0f * t);
    const float p = tone.Next(hz / sampleRate);
    const float body = Sine(p) + 0.12f * Sine(2.0f * p);
    return (0.8f + 0.2f * between) * body + 0.25f * breathBand.Process(breath.Next()).band;
  });
}

std::vector<float> Swipe(float sampleRate) {
  Noise air(0x5e1f);
  StateVariable band;
  return Shaped(kSwipe, sampleRate, [&](float t) {
    // The band sweeps up past the ear and settles: air pushed aside by the ball.
    const float x = std::fmin(t / kSwipe.seconds, 1.0f);
    band.Set(350.0f * std::exp2(3.2f * x * (1.6f - x)), 1.3f, sampleRate);
    return band.Process(air.Next()).band;
  });
}

std::vector<float> ClickFront(float sampleRate) {
  Phasor tone;
  Noise tap(0xc11c);
  OnePole bright;
  bright.SetCutoff(3000.0f, sampleRate);
  return Shaped(kClickFront, sampleRate, [&](float t) {
    const float hz = 1900.0f - 300.0f * std::fmin(t / 0.03f, 1.0f);
    const float transient = t < 0.002f ? bright.HighPass(tap.Next()) : 0.0f;
    return Sine(tone.Next(hz / sampleRate)) + 0.5f * transient;
  });
}

std::vector<float> ClickGame(float sampleRate) {
  Phasor low, high;
  return Shaped(kClickGame, sampleRate, [&](float t) {
    // Two inharmonic modes of a small block of wood, with the drop in pitch of a knock.
    const float drop = 1.0f + 0.08f * std::exp(-t / 0.006f);
    const float a = Sine(low.Next(640.0f * drop / sampleRate));
    const float b = Sine(high.Next(1710.0f * drop / sampleRate)) * std::exp(-t / 0.008f);
    return 0.8f * a + 0.5f * b;
  });
}

std::vector<float> Coin(float sampleRate) {
  Phasor first, second;
  return Shaped(kCoin, sampleRate, [&](float t) {
    // A short grace note jumping up a fourth: the classic bright "ding".
    const float hz = t < 0.035f ? 1975.5f : 2637.0f;
    const float p = first.Next(hz / sampleRate);
    const float shimmer = Sine(second.Next(2.0f * hz / sampleRate));
    return Sine(p) + 0.25f * shimmer;
  });
}

std::vector<float> Swish(float sampleRate) {
  Noise cords(0x5a15);
  StateVariable band;
  OnePole body;
  body.SetCutoff(900.0f, sampleRate);
  return Shaped(kSwish, sampleRate, [&](float t) {
    // The ball brushes the cords row by row as it falls, so the hiss flutters, quicker as it
    // speeds up, and its band slides down as the net closes behind it.
    const float x = std::fmin(t / kSwish.seconds, 1.0f);
    band.Set(5200.0f - 2400.0f * x, 1.6f, sampleRate);
    const float rows = 0.55f + 0.45f * Sine(t * (28.0f + 30.0f * t));
    const float n = cords.Next();
    return rows * band.Process(n).band + 0.35f * body.LowPass(n);
  });
}

size_t WhistleLength(float sampleRate) {
  return Length(kWhistle, sampleRate);
}
size_t SwipeLength(float sampleRate) {
  return Length(kSwipe, sampleRate);
}
size_t ClickFrontLength(float sampleRate) {
  return Length(kClickFront, sampleRate);
}
size_t ClickGameLength(float sampleRate) {
  return Length(kClickGame, sampleRate);
}
size_t CoinLength(float sampleRate) {
  return Length(kCoin, sampleRate);
}
size_t SwishLength(float sampleRate) {
  return Length(kSwish, sampleRate);
}

}  // namespace engine::synth
