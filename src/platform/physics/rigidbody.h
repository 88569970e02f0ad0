#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/physics/world_link.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;

// Puts its object's colliders under simulation: gravity, contacts, velocity. The simulation
// writes the object's pose after every physics step; setting the object's pose from game code
// moves the body there before the next one (velocity is kept). Settings may change at any time
// and reach the simulation at the next physics step.
class Rigidbody : public Behaviour<Rigidbody> {
 public:
  float mass = 1.0f;
  bool useGravity = true;
  // Velocity decays as e^(-drag * t); angular velocity likewise with angularDrag.
  float drag = 0.0f;
  float angularDrag = 0.05f;
  // Moved only by game code; pushes dynamic bodies it meets and is never pushed.
  bool isKinematic = false;
  // Spin is capped so that a hard back-spin stays a plausible basketball spin (rad/s).
  float maxAngularVelocity = 7.0f;

  // Setting a velocity wakes a sleeping body, unless it is zero: a body held still from game
  // code (a ball in the launcher) may fall asleep, as one at rest on its own does.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& angularVelocity);
  // Changes the velocity at once by impulse / mass.
  void AddImpulse(const glm::vec3& impulse);
  // Acts as a torque during the next physics step only. Ignored outside the simulation.
  void AddTorque(const glm::vec3& torque);
  // At rest and left out of the simulation's steps until something moves it.
  bool IsSleeping() const;
  // Places the object (and so the body) in world space, as setting its transform does.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class PhysicsBody;

  // Bullet needs a positive mass for a moving body.
  static constexpr float kMinMass = 1e-6f;
  WorldLink<PhysicsWorld> world_;
  WorldLink<btRigidBody> body_;
  // Kept while the body is out of the simulation (inactive object, rebuilt shape).
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  glm::vec3 torque_{0.0f};
};

}  // namespace engine
