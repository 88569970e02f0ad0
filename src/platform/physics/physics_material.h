#pragma once

namespace engine {

// How a collider's surface answers a contact. Two touching colliders use the average of their
// values, so a bouncy ball still bounces off a court that keeps the default material.
struct PhysicsMaterial {
  float bounciness = 0.0f;  // restitution: 0 = no bounce, 1 = keeps all its speed
  float friction = 0.6f;
  bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace engine
