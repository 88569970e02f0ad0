/*
 * Looks the haptics service up on each call and sets the fallback preset before it starts the
 * pattern.
 */
#include "global/haptic_pulse.h"

#include "platform/core/engine.h"
#include "platform/sdk/haptics.h"

void HapticPulse(engine::Engine& engine, float durationSeconds) {
  auto* haptics = engine.Service<engine::Haptics>();
  if (!haptics) return;
  haptics->SetFallbackPreset(engine::Haptics::Preset::LightImpact);
  haptics->PlayConstant(1.0f, 1.0f, durationSeconds);
}
