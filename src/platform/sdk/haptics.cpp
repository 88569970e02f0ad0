/*
 * Records a constant pulse together with the fallback preset then in force.
 */
#include "platform/sdk/haptics.h"

namespace engine {

void Haptics::PlayConstant(float amplitude, float frequency, float durationSeconds) {
  pulses_.Add({amplitude, frequency, durationSeconds, fallback_});
}

}  // namespace engine
