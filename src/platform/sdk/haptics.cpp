#include "platform/sdk/haptics.h"

namespace engine {

void Haptics::PlayConstant(float amplitude, float frequency, float durationSeconds) {
  pulses_.push_back({amplitude, frequency, durationSeconds, fallback_});
}

}  // namespace engine
