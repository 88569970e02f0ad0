#pragma once

#include "platform/core/engine.h"

// Gives the hoop its solid rim: twelve small spheres in a ring.
class GoalHoop : public engine::Behaviour<GoalHoop> {
 public:
  static constexpr int kRimSpheres = 12;
  static constexpr float kRingRadius = 1.046f;
  static constexpr float kSphereRadius = 0.042f;
  // The ring's center in the hoop's own frame.
  static glm::vec3 RingCenter() { return {0.088f, 2.874f, 1.109f}; }
  static glm::vec3 RimSphereCenter(int k);

  void OnStart() override;
};
