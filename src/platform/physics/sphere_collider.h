#pragma once

#include "platform/physics/collider.h"

namespace engine {

// A ball. The radius grows with the largest axis of the object's world scale.
class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  ColliderShape shape() const override {
    return {ColliderShape::Kind::Sphere, center, {radius, 0.0f, 0.0f}};
  }
};

}  // namespace engine
