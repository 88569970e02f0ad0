#include "platform/physics/bullet_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// Bullet's pools hold only a few hundred contacts; a pile making more must still collide.
TEST(BulletWorldTest, ContactsBeyondThePoolsStillPushBallsApart) {
  BulletWorld bullet;
  btSphereShape sphere(0.12f);
  btVector3 inertia;
  sphere.calculateLocalInertia(0.6f, inertia);
  std::vector<std::unique_ptr<btRigidBody>> balls;
  // A cube of balls a third of a diameter apart: each overlaps its neighbours several deep.
  constexpr int kSide = 8;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      for (int z = 0; z < kSide; ++z) {
        btRigidBody::btRigidBodyConstructionInfo info(0.6f, nullptr, &sphere, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(x, y, z) * 0.08f);
        balls.push_back(std::make_unique<btRigidBody>(info));
        bullet.world.addRigidBody(balls.back().get());
      }
    }
  }
  bullet.world.setGravity(btVector3(0, 0, 0));
  const btScalar before =
      balls.front()->getCenterOfMassPosition().distance(balls.back()->getCenterOfMassPosition());
  for (int step = 0; step < 10; ++step) bullet.world.stepSimulation(0.02f, 0);
  EXPECT_GT(bullet.dispatcher.getNumManifolds(), BulletWorld::kPooledContacts * 2);
  // The pile's far corners spread apart as its overlaps are pushed out.
  EXPECT_GT(
      balls.front()->getCenterOfMassPosition().distance(balls.back()->getCenterOfMassPosition()),
      before * 1.5f);
  for (auto& ball : balls) bullet.world.removeRigidBody(ball.get());
}

}  // namespace
}  // namespace engine
