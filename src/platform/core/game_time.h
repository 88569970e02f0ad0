#pragma once

namespace engine {

// Tolerance on comparisons of accumulated game time.
inline constexpr double kTimeEpsilon = 1e-7;

// The clocks of the frame loop, in seconds.
struct GameTime {
  double time = 0;          // scaled game time
  double unscaledTime = 0;  // run time, unaffected by the time scale
  float deltaTime = 0;      // scaled length of the current frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;  // read at the start of each frame
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;  // game time of the last physics step
  unsigned long long frameCount = 0;
};

}  // namespace engine
