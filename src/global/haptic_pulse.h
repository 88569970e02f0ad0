#pragma once

namespace engine {
class Engine;
}

// The game's one haptic pattern: constant, amplitude 1 and frequency 1, with the light-impact
// preset for devices without patterns; only the duration varies. Does nothing while the
// player has vibration off, or when the run has no haptics.
void HapticPulse(engine::Engine& engine, float durationSeconds);
