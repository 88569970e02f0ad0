/*
 * Reads and writes velocities on the Bullet body while one is linked and in the component's own
 * fields otherwise, so callers need not tell the cases apart. Enabling joins the PhysicsWorld
 * service if there is one; disabling leaves through the link set on joining. Moves go through the
 * transform and reach the body at the world's next sync.
 */
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"

namespace engine {

glm::vec3 Rigidbody::velocity() const {
  const btRigidBody* body = body_.get();
  return body ? ToGlm(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (btRigidBody* body = body_.get()) {
    body->setLinearVelocity(ToBullet(velocity));
    if (velocity != glm::vec3(0.0f)) body->activate();
  } else {
    velocity_ = velocity;
  }
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = body_.get();
  // Without a body the answer is false.
  return body && !body->isActive();
}

glm::vec3 Rigidbody::angularVelocity() const {
  const btRigidBody* body = body_.get();
  return body ? ToGlm(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
  if (btRigidBody* body = body_.get()) {
    body->setAngularVelocity(ToBullet(angularVelocity));
    if (angularVelocity != glm::vec3(0.0f)) body->activate();
  } else {
    angularVelocity_ = angularVelocity;
  }
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
  // The mass field as it is now: the body takes a changed mass only at the next step.
  if (!isKinematic) SetVelocity(velocity() + impulse / std::max(mass, kMinMass));
}

void Rigidbody::AddTorque(const glm::vec3& torque) {
  if (btRigidBody* body = body_.get()) {
    body->applyTorque(ToBullet(torque));
    body->activate();
  }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  transform().SetRotation(rotation);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = engine().Service<PhysicsWorld>()) world->Add(*this);
}

void Rigidbody::OnDisable() {
  // Null when the world has died or never accepted this component.
  if (PhysicsWorld* world = world_.get()) world->Remove(*this);
}

}  // namespace engine
