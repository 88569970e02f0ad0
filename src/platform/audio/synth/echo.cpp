#include "platform/audio/synth/echo.h"

namespace engine::synth {

void AddEcho(std::vector<float>& mix, const std::vector<float>& dry, size_t delay, float feedback,
             bool wraps) {
  const size_t size = dry.size();
  if (delay == 0 || delay >= size) return;
  // The line's value at step k (counted across both passes) sits in slot k % delay until step
  // k + delay reads it back. Before the line has gone round once, what it holds is the track.
  std::vector<float> line(delay);
  const int passes = wraps ? 2 : 1;
  size_t k = 0;
  for (int pass = 0; pass < passes; ++pass) {
    const bool last = pass == passes - 1;
    for (size_t n = 0; n < size; ++n, ++k) {
      float& slot = line[k % delay];
      if (!wraps && n < delay) {
        slot = dry[n];
        continue;
      }
      const float fed = feedback * (k < delay ? dry[n + size - delay] : slot);
      slot = dry[n] + fed;
      if (last) mix[n] += fed;
    }
  }
}

}  // namespace engine::synth
