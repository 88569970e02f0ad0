#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

// Continuous detection without predictive contacts: a fast body that would pass through
// something this step is stopped where it touches, keeping its velocity, and bounces off in the
// next step with its full speed. Bullet's predictive contacts would let it bounce only with the
// part of its speed left for the rest of the step, so a fast ball would lose most of its bounce
// off the rim.
class ClampingWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void createPredictiveContacts(btScalar /*timeStep*/) override {}
};

// A Bullet world set up for small fast balls against a rim of small spheres, with our gravity.
struct BulletWorld {
  // Contacts kept in Bullet's own pools; past them Bullet takes memory from the heap. A level
  // in play makes fewer than 10 at once, 64 balls in the air ~190. Bullet's 4,096 of each were
  // 4.4 MB, written through as the world was made: ~4 ms of the start.
  static constexpr int kPooledContacts = 256;

  BulletWorld();

  btDefaultCollisionConfiguration configuration{PooledContacts()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  ClampingWorld world{&dispatcher, &broadphase, &solver, &configuration};

 private:
  static btDefaultCollisionConstructionInfo PooledContacts();
};

}  // namespace engine
