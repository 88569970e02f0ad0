#pragma once

#include "platform/physics/collider.h"

namespace engine {

// A box aligned with its object's axes; each side scales with the object's world scale.
class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  ColliderShape shape() const override { return {ColliderShape::Kind::Box, center, size}; }
};

}  // namespace engine
