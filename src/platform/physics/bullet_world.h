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
  BulletWorld();

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  ClampingWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine
