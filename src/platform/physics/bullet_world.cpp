#include "platform/physics/bullet_world.h"

namespace engine {

btDefaultCollisionConstructionInfo BulletWorld::PooledContacts() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

BulletWorld::BulletWorld() {
  // Bullet's own sphere-sphere test makes no contact until the spheres overlap. A fast ball that
  // continuous detection has just stopped against a rim sphere rests exactly touching it, still
  // moving inwards, and would sink deep into the rim on the next step. The general convex test
  // also reports spheres about to touch, so the ball bounces off instead.
  dispatcher.registerCollisionCreateFunc(
      SPHERE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
      configuration.getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE,
                                                    CONVEX_HULL_SHAPE_PROXYTYPE));
  world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Scenery never moves as itself: one that game code moves becomes kinematic, and is rebuilt
  // with the bounds of its new place. So only awake objects need their bounds refreshed.
  world.setForceUpdateAllAabbs(false);
}

}  // namespace engine
