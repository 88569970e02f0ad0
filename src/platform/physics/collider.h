#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/physics/physics_material.h"
#include "platform/physics/world_link.h"

namespace engine {

class PhysicsWorld;

// The geometry of a collider in its object's local frame, before the object's scale.
struct ColliderShape {
  enum class Kind { Sphere, Box };
  Kind kind = Kind::Sphere;
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // sphere: x is the radius; box: the full size along each axis
  bool operator==(const ColliderShape&) const = default;
};

// A solid or trigger volume on an object. Colliders of one object move as one body: with the
// object's Rigidbody if it has one, otherwise as fixed scenery that follows the object when game
// code moves it. They take part while enabled on an active object, from their enable hook on.
// Fields may change at any time; the change reaches the simulation at the next physics step or
// ray cast. Without a PhysicsWorld service in the engine a collider is inert.
class Collider : public Component {
 public:
  // A trigger pushes nothing; it reports colliders that begin to overlap it.
  bool isTrigger = false;
  PhysicsMaterial material;

  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  WorldLink<PhysicsWorld> world_;
};

}  // namespace engine
