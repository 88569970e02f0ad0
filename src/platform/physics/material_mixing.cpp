/*
 * Gives each new contact point the average friction and bounciness of the two colliders that meet,
 * found through PhysicsBody::ColliderAt.
 */
#include "platform/physics/material_mixing.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_body.h"

namespace engine {

namespace {
bool MixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/,
                  int indexA, const btCollisionObjectWrapper* b, int /*partB*/, int indexB) {
  const Collider* first = PhysicsBody::ColliderAt(*a->getCollisionObject(), indexA);
  const Collider* second = PhysicsBody::ColliderAt(*b->getCollisionObject(), indexB);
  // Bounciness 0.8 against 0 gives 0.4. If either collider is unknown, Bullet's own combined
  // values stay.
  if (first && second) {
    point.m_combinedFriction = 0.5f * (first->material.friction + second->material.friction);
    point.m_combinedRestitution = 0.5f * (first->material.bounciness + second->material.bounciness);
  }
  return true;
}
}  // namespace

void InstallMaterialMixing() {
  gContactAddedCallback = &MixMaterials;
}

}  // namespace engine
