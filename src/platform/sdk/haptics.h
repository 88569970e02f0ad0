#pragma once

#include <vector>

namespace engine {

// The haptics library as the game uses it: constant pulses, with a preset that devices
// without such patterns play instead. The desktop has no motor, so a pulse is only written
// down, for tests to read.
class Haptics {
 public:
  enum class Preset {
    None,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
  };
  struct Pulse {
    float amplitude;
    float frequency;
    float duration;   // seconds
    Preset fallback;  // the preset in force when the pulse was asked for
  };

  void PlayConstant(float amplitude, float frequency, float durationSeconds);
  void SetFallbackPreset(Preset preset) { fallback_ = preset; }
  Preset fallbackPreset() const { return fallback_; }

  const std::vector<Pulse>& pulses() const { return pulses_; }
  void Clear() { pulses_.clear(); }

 private:
  Preset fallback_ = Preset::None;
  std::vector<Pulse> pulses_;
};

}  // namespace engine
