#pragma once

#include <chrono>
#include <functional>

namespace engine {

// The real time each frame of a windowed run took, from a monotonic clock, so a frame stays as
// long as it looked on screen whatever the wall clock does. (Headless runs step a fixed time.)
class FrameTimer {
 public:
  using Clock = std::chrono::steady_clock;
  explicit FrameTimer(std::function<Clock::time_point()> now = Clock::now);

  // Seconds since the previous lap, or since the timer was made for the first.
  float Lap();

 private:
  std::function<Clock::time_point()> now_;
  Clock::time_point last_;
};

}  // namespace engine
