/*
 * Flattens the particles worth drawing into a plain run of floats, ready for upload as instance
 * data.
 */
#include "platform/render/particle_instances.h"

#include "platform/render/drawable.h"
#include "platform/render/particle_system.h"

namespace engine {

int AppendParticleInstances(const ParticleSystem& system, std::vector<float>& out) {
  int added = 0;
  // particles() first applies any frames the system has put off, so these values are current.
  for (const Particle& p : system.particles()) {
    if (!Drawable(p.position) || !Drawable(p.size) || !Drawable(p.color) || !Drawable(p.rotation))
      continue;
    if (!(p.size > 0) || !(p.color.a > 0)) continue;
    // This order has to match the 4, 4 and 1 float attributes that ParticlePass declares.
    out.insert(out.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g,
                           p.color.b, p.color.a, p.rotation});
    ++added;
  }
  return added;
}

}  // namespace engine
