#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Rigidbody;

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsOneWholeStepAtATimeAndWritesItsPoseBack) {
  GameObject& ball = Ball({1, 10, 2});
  const float g = 9.81f;
  for (int n = 1; n <= 50; ++n) {
    Steps(1);
    // Semi-implicit Euler with one internal step of exactly kStep.
    EXPECT_NEAR(Body(ball).velocity().y, -g * kStep * n, 1e-4f) << "step " << n;
    EXPECT_NEAR(ball.transform().position().y, 10 - g * kStep * kStep * n * (n + 1) / 2, 1e-4f)
        << "step " << n;
  }
  EXPECT_FLOAT_EQ(ball.transform().position().x, 1);
  EXPECT_FLOAT_EQ(ball.transform().position().z, 2);
}

TEST_F(RigidbodyTest, TimeScaleZeroStopsTheSimulation) {
  GameObject& ball = Ball({0, 5, 0});
  Body(ball).SetVelocity({1, 2, 3});
  engine_.Step(kFrame);
  engine_.SetTimeScale(0);
  engine_.Step(kFrame);  // the scale was read at the start of this frame
  const glm::vec3 position = ball.transform().position();
  const glm::vec3 velocity = Body(ball).velocity();
  for (int i = 0; i < 120; ++i) engine_.Step(kFrame);
  EXPECT_EQ(ball.transform().position(), position);
  EXPECT_EQ(Body(ball).velocity(), velocity);

  engine_.SetTimeScale(1);
  for (int i = 0; i < 6; ++i) engine_.Step(kFrame);
  EXPECT_GT(glm::length(ball.transform().position() - position), 0.05f);
}

struct ImpulseCase {
  float mass;
  glm::vec3 impulse;
  bool active;  // an inactive body keeps the change for when it joins
};

void PrintTo(const ImpulseCase& c, std::ostream* os) {
  *os << "mass " << c.mass << (c.active ? ", active" : ", inactive");
}

class ImpulseTest : public PhysicsTest, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(ImpulseTest, ChangesVelocityAtOnceByImpulseOverMass) {
  const ImpulseCase c = GetParam();
  GameObject& ball = Ball({0, 5, 0});
  Rigidbody& rb = Body(ball);
  rb.mass = c.mass;  // set after the body joined, as a template's copy or a launcher may do
  rb.SetVelocity({0, 1, 0});
  ball.SetActive(c.active);
  rb.AddImpulse(c.impulse);
  const glm::vec3 expected = glm::vec3(0, 1, 0) + c.impulse / c.mass;
  EXPECT_NEAR(glm::length(rb.velocity() - expected), 0, 1e-5f);

  ball.SetActive(true);
  world_.SetGravity({0, 0, 0});
  Steps(1);
  EXPECT_NEAR(glm::length(rb.velocity() - expected), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImpulseTest,
                         ::testing::Values(ImpulseCase{1, {2, 0, 0}, true},
                                           ImpulseCase{0.6f, {0, 3, -1}, true},
                                           ImpulseCase{4, {1, 1, 1}, true},
                                           ImpulseCase{0.5f, {0, 0, 2}, false}));

TEST_F(RigidbodyTest, TorqueActsDuringTheNextStepOnly) {
  world_.SetGravity({0, 0, 0});
  GameObject& ball = Ball({0, 0, 0}, 0.5f);
  Rigidbody& rb = Body(ball);
  rb.mass = 2;
  rb.angularDrag = 0;
  Steps(1);
  rb.AddTorque({0, 1, 0});
  Steps(1);
  const float inertia = 0.4f * 2 * 0.5f * 0.5f;  // solid ball
  EXPECT_NEAR(rb.angularVelocity().y, kStep / inertia, 1e-4f);
  Steps(3);
  EXPECT_NEAR(rb.angularVelocity().y, kStep / inertia, 1e-4f);

  rb.AddTorque({1000, 0, 0});
  Steps(1);
  EXPECT_NEAR(glm::length(rb.angularVelocity()), rb.maxAngularVelocity, 1e-3f);
}

TEST_F(RigidbodyTest, DragDecaysVelocityExponentially) {
  world_.SetGravity({0, 0, 0});
  GameObject& ball = Ball({0, 0, 0});
  Body(ball).drag = 1;
  Body(ball).SetVelocity({10, 0, 0});
  Steps(50);
  EXPECT_NEAR(Body(ball).velocity().x, 10 * std::exp(-1.0f), 1e-3f);
}

TEST_F(RigidbodyTest, SettingsChangedAtRunTimeTakeEffect) {
  GameObject& ball = Ball({0, 5, 0});
  Rigidbody& rb = Body(ball);
  Steps(5);
  rb.useGravity = false;
  const glm::vec3 velocity = rb.velocity();
  Steps(5);
  EXPECT_NEAR(glm::length(rb.velocity() - velocity), 0, 1e-5f);

  rb.isKinematic = true;
  rb.AddImpulse({5, 0, 0});
  const glm::vec3 position = ball.transform().position();
  Steps(5);
  EXPECT_EQ(ball.transform().position(), position);
}

// Game code places a body by its transform (or MovePosition); the body goes there and keeps
// its velocity.
class TeleportTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TeleportTest, BodyFollowsAPoseSetByGameCode) {
  const bool viaMovePosition = GetParam();
  Box({0, -0.5f, 0}, {20, 1, 20});
  GameObject& ball = Ball({-5, 0.12f, 0});
  Steps(30);
  const glm::vec3 target{4, 3, -2};
  if (viaMovePosition) {
    Body(ball).MovePosition(target);
  } else {
    ball.transform().SetPosition(target);
  }
  Body(ball).SetVelocity({0, 2, 0});
  Steps(1);
  EXPECT_NEAR(ball.transform().position().x, 4, 1e-4f);
  EXPECT_NEAR(ball.transform().position().z, -2, 1e-4f);
  EXPECT_NEAR(ball.transform().position().y, 3 + (2 - 9.81f * kStep) * kStep, 1e-4f);

  Steps(150);  // lands on the floor under its new place
  EXPECT_NEAR(ball.transform().position().y, 0.12f, 0.01f);
  EXPECT_NEAR(ball.transform().position().x, 4, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Ways, TeleportTest, ::testing::Values(false, true));

TEST_F(RigidbodyTest, SceneryMovedByGameCodeTakesItsCollidersAlong) {
  GameObject& floor = Box({0, -0.5f, 0}, {4, 1, 4});
  GameObject& ball = Ball({0, 0.12f, 0});
  Steps(10);
  // Moving the floor out from under the ball lets it drop; moving it back under catches it.
  floor.transform().SetPosition({10, -0.5f, 0});
  Steps(25);
  EXPECT_LT(ball.transform().position().y, -0.5f);
  floor.transform().SetPosition({0, -3.5f, 0});
  Steps(150);
  EXPECT_NEAR(ball.transform().position().y, -2.88f, 0.01f);
}

TEST_F(RigidbodyTest, DeactivatedFloorTakesNoPart) {
  GameObject& floor = Box({0, -0.5f, 0}, {4, 1, 4});
  GameObject& ball = Ball({0, 1, 0});
  floor.SetActive(false);
  Steps(60);
  EXPECT_LT(ball.transform().position().y, -3);

  floor.SetActive(true);
  floor.transform().SetPosition({0, -10, 0});
  ball.transform().SetPosition({0, -9, 0});
  Body(ball).SetVelocity({0, 0, 0});
  Steps(100);
  EXPECT_NEAR(ball.transform().position().y, -9.38f, 0.01f);
}

// Scenery hung under a parent goes where the parent takes it: its world pose is worked out again
// whenever a local pose on the way to the root changes, and only then.
TEST_F(RigidbodyTest, SceneryFollowsItsParentsMoves) {
  GameObject& stand = engine_.CreateObject("Stand");
  GameObject& floor = Box({0, -0.5f, 0}, {4, 1, 4});
  floor.SetParent(&stand);
  GameObject& ball = Ball({0, 0.12f, 0});
  Steps(10);
  EXPECT_NEAR(ball.transform().position().y, 0.12f, 0.01f);
  const struct {
    const char* what;
    glm::vec3 position;
    glm::vec3 scale;
    float restY;  // where the ball comes to rest, or below -2 when it falls past
  } cases[] = {
      {"lowered", {0, -2, 0}, {1, 1, 1}, -1.88f},
      {"scaled up", {0, -1, 0}, {1, 3, 1}, -0.88f},
      {"taken away", {10, -1, 0}, {1, 3, 1}, -2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stand.transform().localPosition = c.position;
    stand.transform().localScale = c.scale;
    ball.transform().SetPosition({0, 0.5f, 0});
    Body(ball).SetVelocity({0, 0, 0});
    Steps(100);
    if (c.restY <= -2.0f) {
      EXPECT_LT(ball.transform().position().y, c.restY);
    } else {
      EXPECT_NEAR(ball.transform().position().y, c.restY, 0.02f);
    }
  }
}

// A body game code holds still every step, as the launcher holds its ball, falls asleep as one at
// rest on its own does; a throw wakes it.
TEST_F(RigidbodyTest, ABodyHeldStillSleepsAndAThrowWakesIt) {
  Box({0, -0.5f, 0}, {4, 1, 4});
  GameObject& ball = Ball({0, 0.12f, 0});
  for (int i = 0; i < 200; ++i) {
    Body(ball).SetVelocity(glm::vec3(0.0f));
    Body(ball).SetAngularVelocity(glm::vec3(0.0f));
    Steps(1);
  }
  EXPECT_TRUE(Body(ball).IsSleeping());
  const float restY = ball.transform().position().y;
  Body(ball).SetVelocity({0, 3, 0});
  EXPECT_FALSE(Body(ball).IsSleeping());
  Steps(1);
  EXPECT_GT(ball.transform().position().y, restY + 0.04f);
}

}  // namespace
}  // namespace physics_test
