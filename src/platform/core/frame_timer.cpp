/*
 * Measures the time between successive laps.
 */
#include "platform/core/frame_timer.h"

#include <utility>

namespace engine {

FrameTimer::FrameTimer(std::function<Clock::time_point()> now)
    : now_(std::move(now)), last_(now_()) {}

float FrameTimer::Lap() {
  // One reading ends this lap and begins the next, so no time falls between them.
  const Clock::time_point now = now_();
  const std::chrono::duration<float> lap = now - last_;
  last_ = now;
  return lap.count();
}

}  // namespace engine
