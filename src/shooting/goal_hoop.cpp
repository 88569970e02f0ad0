/*
 * Adds the rim's colliders at start, spacing them 30 degrees apart around RingCenter: k = 0 lies
 * towards +z and k = 3 towards +x.
 */
#include "shooting/goal_hoop.h"

#include <cmath>

#include "platform/physics/sphere_collider.h"

glm::vec3 GoalHoop::RimSphereCenter(int k) {
  const float a = glm::radians(30.0f * static_cast<float>(k));
  return RingCenter() + glm::vec3(kRingRadius * std::sin(a), 0.0f, kRingRadius * std::cos(a));
}

void GoalHoop::OnStart() {
  for (int k = 0; k < kRimSpheres; ++k) {
    auto& sphere = gameObject().AddComponent<engine::SphereCollider>();
    sphere.center = RimSphereCenter(k);
    sphere.radius = kSphereRadius;
    sphere.isTrigger = false;
  }
}
