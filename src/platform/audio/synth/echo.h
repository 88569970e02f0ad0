#pragma once

#include <cstddef>
#include <vector>

namespace engine::synth {

// Adds to `mix` a feedback delay of `dry`: each repeat comes `delay` frames after the last,
// `feedback` times as loud. A looping track feeds its end back into its start; the delay line
// runs around the loop twice, by which time what is left to fold over is far below hearing.
// Only `delay` frames of the line are held at once, not a copy of the track. `mix` and `dry`
// are the same length; a delay of 0 or of the track's length or more adds nothing.
void AddEcho(std::vector<float>& mix, const std::vector<float>& dry, size_t delay, float feedback,
             bool wraps);

}  // namespace engine::synth
