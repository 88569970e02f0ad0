#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::GameObject;

constexpr float kRimRadius = 0.042f;
constexpr glm::vec3 kRingCenter{0.088f, 2.874f, 1.109f};
constexpr float kRingRadius = 1.046f;

glm::vec3 RimSphereCenter(int k) {
  const float a = glm::radians(30.0f * static_cast<float>(k));
  return kRingCenter + kRingRadius * glm::vec3(std::sin(a), 0, std::cos(a));
}

// Gives its object a rim of twelve small spheres when it starts, as the hoop does.
struct Ring : engine::Behaviour<Ring> {
  void OnStart() override {
    for (int k = 0; k < 12; ++k) {
      auto& sphere = gameObject().AddComponent<engine::SphereCollider>();
      sphere.center = RimSphereCenter(k);
      sphere.radius = kRimRadius;
    }
  }
};

class RimTest : public PhysicsTest {
 protected:
  RimTest() : hoop_(engine_.CreateObject("Hoop")) {
    hoop_.AddComponent<Ring>();
    engine_.Step(0.001f);  // the start pass runs; no physics step yet
  }

  // The ball's lowest height and highest upward speed over `steps`.
  std::pair<float, float> Drop(GameObject& ball, int steps) {
    float lowest = ball.transform().position().y;
    float fastestUp = 0;
    for (int i = 0; i < steps; ++i) {
      Steps(1);
      lowest = std::min(lowest, ball.transform().position().y);
      fastestUp = std::max(fastestUp, Body(ball).velocity().y);
    }
    return {lowest, fastestUp};
  }

  GameObject& hoop_;
};

TEST_F(RimTest, SpheresAddedInTheStartHookAreHitAtOnce) {
  const auto spheres = hoop_.GetComponents<engine::SphereCollider>();
  ASSERT_EQ(spheres.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    const glm::vec3 center = RimSphereCenter(k);
    const auto hit = world_.Raycast({center + glm::vec3(0, 1, 0), {0, -1, 0}}, 5);
    ASSERT_TRUE(hit) << "sphere " << k;
    EXPECT_EQ(hit->collider, spheres[static_cast<size_t>(k)]);
    EXPECT_EQ(hit->gameObject, &hoop_);
    EXPECT_NEAR(hit->distance, 1 - kRimRadius, 1e-4f);
    EXPECT_NEAR(hit->point.y, center.y + kRimRadius, 1e-4f);
  }
}

class RingLineTest : public RimTest, public ::testing::WithParamInterface<int> {};

TEST_P(RingLineTest, BallDroppedOntoTheRingLineBouncesOff) {
  const glm::vec3 center = RimSphereCenter(GetParam());
  const glm::vec3 outward = glm::normalize(center - kRingCenter);
  GameObject& ball = Ball(center + outward * 0.03f + glm::vec3(0, 1.5f, 0));
  ball.GetComponent<engine::SphereCollider>()->material.bounciness = 0.6f;
  const auto [lowest, fastestUp] = Drop(ball, 40);
  EXPECT_GT(fastestUp, 0.5f);
  EXPECT_GT(lowest, center.y);
  Drop(ball, 60);
  const glm::vec3 p = ball.transform().position();
  EXPECT_GT(glm::length(glm::vec2(p.x - kRingCenter.x, p.z - kRingCenter.z)), kRingRadius)
      << "knocked off to the outside";
}

INSTANTIATE_TEST_SUITE_P(Spheres, RingLineTest, ::testing::Values(0, 4, 9));

TEST_F(RimTest, BallDroppedThroughTheMiddlePasses) {
  GameObject& ball = Ball(kRingCenter + glm::vec3(0, 1.5f, 0));
  const auto [lowest, fastestUp] = Drop(ball, 60);
  EXPECT_LT(lowest, kRingCenter.y - 2);
  EXPECT_EQ(fastestUp, 0);
  EXPECT_NEAR(ball.transform().position().x, kRingCenter.x, 1e-5f);
  EXPECT_NEAR(ball.transform().position().z, kRingCenter.z, 1e-5f);
}

// At 12 units/s a ball moves 0.24 a step. Passing 0.15 beside a rim sphere it overlaps it only
// between two steps' poses, which a step-by-step check would miss.
struct FastCase {
  float beside;
  float phase;                // how far into a step the ball touches
  glm::vec3 minimumVelocity;  // component-wise, after the hit
  glm::vec3 maximumVelocity;
};

void PrintTo(const FastCase& c, std::ostream* os) {
  *os << "beside " << c.beside << ", touching " << c.phase << " into a step";
}

class FastBallTest : public RimTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(FastBallTest, BouncesOffARimSphereWithoutSinkingIn) {
  const FastCase c = GetParam();
  world_.SetGravity({0, 0, 0});
  const glm::vec3 center = RimSphereCenter(0);
  const float speed = 12;
  // It comes from outside the ring straight at the sphere's center or beside it. Poses fall
  // 0.12 before and 0.12 after the sphere's center, both clear of it when beside.
  GameObject& ball = Ball(center + glm::vec3(c.beside, 0, c.phase + 0.12f + 5 * speed * kStep));
  ball.GetComponent<engine::SphereCollider>()->material.bounciness = 0.6f;
  Body(ball).SetVelocity({0, 0, -speed});
  float closest = 10;
  for (int i = 0; i < 12; ++i) {
    Steps(1);
    closest = std::min(closest, glm::length(ball.transform().position() - center));
  }
  EXPECT_GT(closest, 0.12f + kRimRadius - 0.005f);
  const glm::vec3 v = Body(ball).velocity();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_GE(v[axis], c.minimumVelocity[axis]) << "axis " << axis;
    EXPECT_LE(v[axis], c.maximumVelocity[axis]) << "axis " << axis;
  }
}

// Head-on it comes back at 0.3 of its speed (the two bouncinesses averaged), however far into
// a step it touches; beside, it is knocked aside.
INSTANTIATE_TEST_SUITE_P(
    Ways, FastBallTest,
    ::testing::Values(FastCase{0, 0, {-0.1f, -0.1f, 3.5f}, {0.1f, 0.1f, 3.7f}},
                      FastCase{0, 0.06f, {-0.1f, -0.1f, 3.5f}, {0.1f, 0.1f, 3.7f}},
                      FastCase{0, 0.15f, {-0.1f, -0.1f, 3.5f}, {0.1f, 0.1f, 3.7f}},
                      FastCase{0.15f, 0, {3, -0.1f, -8}, {6, 0.1f, -5.5f}}));

}  // namespace
}  // namespace physics_test
