#include "global/haptic_pulse.h"

#include "global/pref_keys.h"
#include "platform/core/engine.h"
#include "platform/sdk/haptics.h"
#include "platform/store/prefs.h"

void HapticPulse(engine::Engine& engine, float durationSeconds) {
  auto* haptics = engine.Service<engine::Haptics>();
  // The settings panel shows an unset toggle as off, so only a saved "on" buzzes.
  if (!haptics || engine::Prefs::GetInt(PrefKeys::kVibration) == 0) return;
  haptics->SetFallbackPreset(engine::Haptics::Preset::LightImpact);
  haptics->PlayConstant(1.0f, 1.0f, durationSeconds);
}
