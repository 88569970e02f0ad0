/*
 * Checks when entering a trigger collider is reported to OnTriggerEnter hooks. The fixture puts
 * one trigger with a recorder at the origin; the tests built on it add a visitor, step the world
 * and compare the colliders recorded with those expected. Some visitors carry a recorder too,
 * which shows that both sides are told. The last test builds an engine and physics world of its
 * own, because there one of the hooks throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "physics_fixture.h"
#include "platform/core/log.h"

namespace physics_test {
namespace {

using engine::Collider;
using engine::Component;
using engine::GameObject;

class TriggerTest : public PhysicsTest {
 protected:
  TriggerTest()
      : trigger_(Box({0, 0, 0}, {1, 0.5f, 1}, true)),
        triggerLog_(trigger_.AddComponent<EntryRecorder>()) {}

  static Component* ColliderOf(GameObject& object) { return object.GetComponent<Collider>(); }

  // trigger_ has to stay declared before triggerLog_: members are initialised in declaration
  // order, and the recorder is added through trigger_.
  GameObject& trigger_;
  EntryRecorder& triggerLog_;
};

TEST_F(TriggerTest, BallFallingThroughReportsEachEntryOnce) {
  GameObject& ball = Ball({0.2f, 2, -0.1f});
  auto& ballLog = ball.AddComponent<EntryRecorder>();
  Steps(60);
  ASSERT_LT(ball.transform().position().y, -1);
  EXPECT_EQ(triggerLog_.entered, std::vector<Component*>{ColliderOf(ball)});
  EXPECT_EQ(ballLog.entered, std::vector<Component*>{ColliderOf(trigger_)});
  // The trigger let the ball fall freely.
  EXPECT_NEAR(Body(ball).velocity().y, -9.81f * kStep * 60, 1e-3f);

  // The ball is below the trigger by now, so lifting it back makes a second, separate entry.
  // Clearing the velocity makes this fall repeat the first.
  ball.transform().SetPosition({0, 2, 0});
  Body(ball).SetVelocity({0, 0, 0});
  Steps(60);
  // The extra parentheses keep the comma between the two colliders from splitting the macro's
  // arguments.
  EXPECT_EQ(triggerLog_.entered, (std::vector<Component*>{ColliderOf(ball), ColliderOf(ball)}));
  EXPECT_EQ(ballLog.entered.size(), 2u);
}

TEST_F(TriggerTest, ResidentDoesNotEnterAgainWhileItStaysOrSleeps) {
  Box({0, -0.5f, 0}, {4, 0.5f, 4});  // a floor inside the trigger's reach
  GameObject& ball = Ball({0, 0.5f, 0});
  Steps(400);  // lands, settles, falls asleep inside
  // The floor's top and the trigger's bottom are both at -0.25 (-0.5 + 0.25 and 0 - 0.25), so a
  // ball resting with its centre at -0.13 is still within the trigger, and a repeated report would
  // raise the count.
  EXPECT_NEAR(ball.transform().position().y, -0.13f, 0.01f);
  EXPECT_EQ(Body(ball).velocity(), glm::vec3(0.0f));
  EXPECT_EQ(triggerLog_.entered.size(), 1u);
}

// Trigger contact needs a Rigidbody on at least one side.
enum class Visitor { Scenery, KinematicBody, TriggerOnFallingBody };

class TriggerPairTest : public TriggerTest, public ::testing::WithParamInterface<Visitor> {};

TEST_P(TriggerPairTest, ReportsOnlyWithARigidbodyOnOneSide) {
  switch (GetParam()) {
    case Visitor::Scenery:
      Box({0, 0, 0}, {0.2f, 0.2f, 0.2f});
      Steps(5);
      EXPECT_TRUE(triggerLog_.entered.empty());
      break;
    case Visitor::KinematicBody: {
      GameObject& visitor = Box({0, 0, 0}, {0.2f, 0.2f, 0.2f});
      visitor.AddComponent<engine::Rigidbody>().isKinematic = true;
      Steps(5);
      EXPECT_EQ(triggerLog_.entered, std::vector<Component*>{ColliderOf(visitor)});
      break;
    }
    case Visitor::TriggerOnFallingBody: {
      // A body whose only collider is a trigger still falls, and feels the scenery it enters.
      GameObject& floor = Box({5, -2, 0}, {2, 1, 2});
      auto& floorLog = floor.AddComponent<EntryRecorder>();
      // At x = 5 the probe and its floor are far from the fixture's trigger, which reaches only to
      // x = 0.5, so triggerLog_ has to stay empty.
      GameObject& probe = Box({5, 0, 0}, {0.3f, 0.3f, 0.3f}, true);
      probe.AddComponent<engine::Rigidbody>();
      auto& probeLog = probe.AddComponent<EntryRecorder>();
      Steps(60);
      // The floor spans -2.5 to -1.5, so a height below -3 shows that the probe went through it
      // instead of landing.
      EXPECT_LT(probe.transform().position().y, -3);
      EXPECT_EQ(probeLog.entered, std::vector<Component*>{ColliderOf(floor)});
      EXPECT_EQ(floorLog.entered, std::vector<Component*>{ColliderOf(probe)});
      EXPECT_TRUE(triggerLog_.entered.empty());
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Visitors, TriggerPairTest,
                         ::testing::Values(Visitor::Scenery, Visitor::KinematicBody,
                                           Visitor::TriggerOnFallingBody));

TEST_F(TriggerTest, InactiveObjectsTakeNoPartAndEnterAgainWhenBack) {
  GameObject& ball = Ball({0, 0, 0});
  // Without gravity the ball stays at the trigger's centre, so the counts below change only
  // through SetActive and SetEnabled.
  Body(ball).useGravity = false;
  trigger_.SetActive(false);
  Steps(5);
  EXPECT_TRUE(triggerLog_.entered.empty());

  trigger_.SetActive(true);
  Steps(1);
  EXPECT_EQ(triggerLog_.entered.size(), 1u);

  ball.SetActive(false);
  Steps(3);
  ball.SetActive(true);
  Steps(1);
  EXPECT_EQ(triggerLog_.entered.size(), 2u);

  triggerLog_.SetEnabled(false);
  ball.SetActive(false);
  Steps(1);
  ball.SetActive(true);
  Steps(1);
  EXPECT_EQ(triggerLog_.entered.size(), 2u) << "a disabled component is not told";
}

struct Thrower : engine::Behaviour<Thrower> {
  void OnTriggerEnter(Component&) override { throw std::runtime_error("boom"); }
};

TEST(TriggerHookFailure, IsLoggedAndTheOthersAreStillTold) {
  engine::Engine engine;
  engine::PhysicsWorld world;
  engine.AddSystem(world);
  engine.Provide<engine::PhysicsWorld>(world);
  GameObject& zone = engine.CreateObject("Zone");
  zone.AddComponent<engine::BoxCollider>().isTrigger = true;
  // The thrower is added ahead of the recorder on the same object, so the recorder's entry shows
  // that the exception did not end the round of calls.
  zone.AddComponent<Thrower>();
  auto& log = zone.AddComponent<EntryRecorder>();
  GameObject& ball = engine.CreateObject("Ball");
  ball.AddComponent<engine::Rigidbody>().useGravity = false;
  ball.AddComponent<engine::SphereCollider>();

  engine::Log::Capture capture;
  engine.Step(kStep);
  EXPECT_TRUE(capture.Contains("Exception in OnTriggerEnter of Zone: boom"));
  EXPECT_EQ(log.entered.size(), 1u);
}

}  // namespace
}  // namespace physics_test
