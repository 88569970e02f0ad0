/*
 * Checks that a lap measures only the time since the previous lap, first on a clock moved by hand
 * and then on the default one.
 */
#include "platform/core/frame_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using engine::FrameTimer;
using namespace std::chrono_literals;

TEST(FrameTimer, EachLapIsTheTimeSinceThePreviousOne) {
  FrameTimer::Clock::time_point now{10s};
  FrameTimer timer([&] { return now; });
  const std::vector<std::chrono::microseconds> frames{16'667us, 33'333us, 0us, 250'000us};
  for (const auto frame : frames) {
    now += frame;
    // The 250'000us frame must read 0.25 s, not the sum of the frames so far.
    EXPECT_NEAR(timer.Lap(), std::chrono::duration<float>(frame).count(), 1e-6f)
        << frame.count() << " us";
  }
}

TEST(FrameTimer, RunsOnTheSteadyClockByDefault) {
  FrameTimer timer;
  std::this_thread::sleep_for(20ms);
  // A sleep may overrun, so only the lower bound is certain.
  EXPECT_GE(timer.Lap(), 0.02f);
}
