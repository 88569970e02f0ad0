#pragma once

#include "platform/core/recent_records.h"

namespace engine {

// The haptics library as the game uses it: constant pulses, with a preset that devices
// without such patterns play instead. The desktop has no motor, so a pulse is only written
// down, for tests to read: the last kPulsesKept of them, and a count of all.
class Haptics {
 public:
  // A level buzzes a few times at most; a run of any length keeps a few kilobytes.
  static constexpr size_t kPulsesKept = 256;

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

  const RecentRecords<Pulse>& pulses() const { return pulses_; }
  void Clear() { pulses_.Clear(); }

 private:
  Preset fallback_ = Preset::None;
  RecentRecords<Pulse> pulses_{kPulsesKept};
};

}  // namespace engine
