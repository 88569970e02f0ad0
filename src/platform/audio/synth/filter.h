/*
 * Two filters that carry state from sample to sample, so each instance must serve one signal, fed
 * in order.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace engine::synth {

// First-order low-pass; its high-pass is the input minus this.
class OnePole {
 public:
  void SetCutoff(float hz, float sampleRate) {
    coefficient_ = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / sampleRate);
  }
  float LowPass(float x) { return state_ += coefficient_ * (x - state_); }
  // Advances the same state as LowPass, so call just one of them per sample.
  float HighPass(float x) { return x - LowPass(x); }

 private:
  float coefficient_ = 1;
  float state_ = 0;
};

// State-variable filter (trapezoidal form), stable while its cutoff sweeps.
class StateVariable {
 public:
  struct Out {
    float low, band, high;
  };
  void Set(float hz, float q, float sampleRate) {
    // The cap keeps tan() away from half the sample rate, where it blows up. Only coefficients
    // change here, so retuning mid-note keeps the running state.
    const float g =
        std::tan(std::numbers::pi_v<float> * std::fmin(hz, 0.45f * sampleRate) / sampleRate);
    k_ = 1.0f / q;
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  Out Process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // The two integrator states step last, since v1 and v2 need their old values.
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }

 private:
  float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};

}  // namespace engine::synth
