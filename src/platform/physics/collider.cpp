/*
 * Enters a collider into the physics world when enabled and removes it through its stored link
 * when disabled.
 */
#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace engine {

void Collider::OnEnable() {
  if (PhysicsWorld* world = engine().Service<PhysicsWorld>()) world->Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = world_.get()) world->Remove(*this);
}

}  // namespace engine
