#pragma once

#include <vector>

namespace engine {

class ParticleSystem;

// Per particle drawn: center xyz and size, color rgba, rotation.
inline constexpr int kParticleInstanceFloats = 9;

// Appends the instance data of `system`'s particles to `out` and returns how many it added. A
// particle holding a number the GPU must not see (see Drawable), or with no size or no
// opacity, is left out.
int AppendParticleInstances(const ParticleSystem& system, std::vector<float>& out);

}  // namespace engine
