#pragma once

#include <cmath>
#include <glm/glm.hpp>

namespace engine {

// What the renderer hands the GPU must be a number of a sane size. A NaN or an inf in a matrix,
// a vertex or a particle spreads to every pixel it reaches, and a driver may spend unbounded
// time on such input (a software rasteriser walks whatever texture footprint the numbers span).
// Nothing in a scene means anything a thousand kilometres out, and products of numbers this
// size in the shaders stay far from overflowing.
inline constexpr float kLargestDrawn = 1e6f;

// False for NaN as for inf: every comparison with NaN fails.
inline bool Drawable(float x) {
  return std::abs(x) <= kLargestDrawn;
}

template <glm::length_t L, glm::qualifier Q>
bool Drawable(const glm::vec<L, float, Q>& v) {
  for (glm::length_t i = 0; i < L; ++i)
    if (!Drawable(v[i])) return false;
  return true;
}

template <glm::length_t C, glm::length_t R, glm::qualifier Q>
bool Drawable(const glm::mat<C, R, float, Q>& m) {
  for (glm::length_t i = 0; i < C; ++i)
    if (!Drawable(m[i])) return false;
  return true;
}

}  // namespace engine
