// One physics step of a court (floor, backboard, twelve-sphere rim, goal trigger, three balls in
// flight) through our physics layer and through Bullet used directly, in the same run. Run with
// --benchmark_repetitions=10 --benchmark_report_aggregates_only=true for the medians and ratio.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kStepsPerShot = 75;  // the balls are thrown again every 1.5 s
constexpr float kGravity = 9.81f;
constexpr float kBallRadius = 0.12f;
constexpr float kBallMass = 0.6f;
constexpr float kBallBounce = 0.6f;
constexpr float kFriction = 0.6f;
constexpr float kAngularDrag = 0.05f;
constexpr float kRimRadius = 0.042f;
constexpr glm::vec3 kRingCenter{0.088f, 2.874f, 1.109f};

// Size is the full edge length: the floor's top lies at -0.5 + 1/2 = 0.
struct Block {
  glm::vec3 center;
  glm::vec3 size;
};
constexpr Block kFloor{{0, -0.5f, -2}, {12, 1, 20}};
constexpr Block kBackboard{{0.088f, 3.4f, 2.3f}, {2.4f, 1.6f, 0.05f}};
constexpr Block kGoal{{0.088f, 2.6f, 1.109f}, {1.2f, 0.3f, 1.2f}};

// Places sphere k at 30 degrees times k around the ring, starting at +z. Sphere 0 is nearest the
// backboard, at z = 1.109 + 1.046 = 2.155; sphere 6 is on the throwers' side, at z = 0.063.
glm::vec3 RimSphereCenter(int k) {
  const float a = glm::radians(30.0f * static_cast<float>(k));
  return kRingCenter + 1.046f * glm::vec3(std::sin(a), 0, std::cos(a));
}

// Through the ring, onto the front of the rim, against the backboard: one second in the air.
struct Shot {
  glm::vec3 from;
  glm::vec3 velocity;
};
std::array<Shot, 3> Shots() {
  const std::array<glm::vec3, 3> from{glm::vec3(-0.6f, 1.5f, -6), glm::vec3(0, 1.6f, -6.5f),
                                      glm::vec3(0.7f, 1.5f, -6)};
  const std::array<glm::vec3, 3> to{kRingCenter, RimSphereCenter(6),
                                    glm::vec3(0.6f, 3.4f, kBackboard.center.z - 0.2f)};
  std::array<Shot, 3> shots;
  for (size_t i = 0; i < shots.size(); ++i) {
    const glm::vec3 d = to[i] - from[i];
    // With a flight of one second, the velocity is the distance plus half of gravity upward. The
    // first shot rises 2.874 - 1.5 = 1.374, so its vertical speed is 1.374 + 4.905 = 6.279.
    shots[i] = {from[i], {d.x, d.y + 0.5f * kGravity, d.z}};
  }
  return shots;
}

btVector3 Bt(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}

class OurCourt {
 public:
  OurCourt() {
    engine_.AddSystem(world_);
    engine_.Provide<engine::PhysicsWorld>(world_);
    Block(kFloor, false);
    Block(kBackboard, false);
    Block(kGoal, true);
    engine::GameObject& hoop = engine_.CreateObject("Hoop");
    for (int k = 0; k < 12; ++k) {
      auto& sphere = hoop.AddComponent<engine::SphereCollider>();
      sphere.center = RimSphereCenter(k);
      sphere.radius = kRimRadius;
    }
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& ball = engine_.CreateObject("Ball");
      auto& rb = ball.AddComponent<engine::Rigidbody>();
      rb.mass = kBallMass;
      rb.angularDrag = kAngularDrag;
      auto& sphere = ball.AddComponent<engine::SphereCollider>();
      sphere.radius = kBallRadius;
      // Friction stays at the material's default, which kFriction in BareCourt has to equal for
      // the two courts to match.
      sphere.material.bounciness = kBallBounce;
      balls_.push_back(&ball);
    }
  }

  // Sets position, velocity and spin anew, so each cycle starts alike whatever the last one left.
  void Launch() {
    const auto shots = Shots();
    for (size_t i = 0; i < balls_.size(); ++i) {
      balls_[i]->transform().SetPosition(shots[i].from);
      auto& rb = *balls_[i]->GetComponent<engine::Rigidbody>();
      rb.SetVelocity(shots[i].velocity);
      rb.SetAngularVelocity(glm::vec3(0.0f));
    }
  }

  // Steps the physics world directly, which keeps the engine's frame loop out of the measured
  // time.
  void Step() { world_.Simulate(kStep); }

 private:
  // The method's name hides the struct's inside this class, hence `::Block`.
  void Block(const ::Block& block, bool trigger) {
    engine::GameObject& object = engine_.CreateObject(trigger ? "Goal" : "Block");
    object.transform().localPosition = block.center;
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.size = block.size;
    box.isTrigger = trigger;
  }

  engine::Engine engine_;
  engine::PhysicsWorld world_;
  std::vector<engine::GameObject*> balls_;
};

// The same court as a Bullet user would build it by hand, in a Bullet world set up as ours is
// (continuous detection, sphere contacts, gravity) and mixing materials by average as ours does.
class BareCourt {
 public:
  BareCourt() {
    // Bullet keeps these callbacks in globals, so they apply to every Bullet world in the process.
    // Its defaults multiply: a ball's bounce of 0.6 against a wall's 0 would give 0, while the
    // average gives 0.3.
    gCalculateCombinedRestitutionCallback = &Average<&btCollisionObject::getRestitution>;
    gCalculateCombinedFrictionCallback = &Average<&btCollisionObject::getFriction>;
    AddStatic(Box(kFloor), kFloor.center);
    AddStatic(Box(kBackboard), kBackboard.center);
    // All twelve children share one sphere shape and differ only in their transform. Those are
    // world positions, so the compound itself is added at the origin.
    for (int k = 0; k < 12; ++k)
      rim_.addChildShape(btTransform(btQuaternion::getIdentity(), Bt(RimSphereCenter(k))),
                         &rimSphere_);
    AddStatic(&rim_, glm::vec3(0.0f));

    goal_.setCollisionShape(Box(kGoal));
    goal_.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(kGoal.center)));
    // Overlaps with the goal are still found, but they push nothing, as with a trigger.
    goal_.setCollisionFlags(goal_.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world_.addCollisionObject(&goal_);

    btVector3 inertia;
    ballShape_.calculateLocalInertia(kBallMass, inertia);
    for (int i = 0; i < 3; ++i) {
      btRigidBody::btRigidBodyConstructionInfo info(kBallMass, nullptr, &ballShape_, inertia);
      info.m_friction = kFriction;
      info.m_restitution = kBallBounce;
      // Bullet scales spin by (1 - damping) to the power of the time step. This value, about
      // 0.0488, makes that exp(-0.05 * 0.02) a step, an exponential decay at the rate of
      // kAngularDrag.
      info.m_angularDamping = 1 - std::exp(-kAngularDrag);
      info.m_linearSleepingThreshold = 0.1f;
      info.m_angularSleepingThreshold = 0.1f;
      balls_.push_back(std::make_unique<btRigidBody>(info));
      // The sweep against tunnelling starts once a step moves the ball more than 0.12, which is 6
      // units a second at this step. The first shot covers 7.109 * 0.02 = 0.142 in z alone, so it
      // is swept from launch.
      balls_.back()->setCcdMotionThreshold(kBallRadius);
      balls_.back()->setCcdSweptSphereRadius(kBallRadius);
      world_.addRigidBody(balls_.back().get());
    }
  }

  // The world is declared first and so destroyed last. Without these removals it would still list
  // bodies already freed.
  ~BareCourt() {
    for (auto& body : balls_) world_.removeRigidBody(body.get());
    for (auto& body : statics_) world_.removeRigidBody(body.get());
    world_.removeCollisionObject(&goal_);
  }

  void Launch() {
    const auto shots = Shots();
    for (size_t i = 0; i < balls_.size(); ++i) {
      btRigidBody& body = *balls_[i];
      const btTransform pose(btQuaternion::getIdentity(), Bt(shots[i].from));
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      body.setLinearVelocity(Bt(shots[i].velocity));
      body.setAngularVelocity({0, 0, 0});
      // Setting a velocity does not wake a sleeping body, and a ball that came to rest would
      // otherwise stay where it was put.
      body.activate();
    }
  }

  // With 0 substeps Bullet takes one step of exactly kStep, instead of dividing the time into its
  // own fixed steps.
  void Step() { world_.stepSimulation(kStep, 0); }

 private:
  // The getter is a template argument, so each use is a plain function that fits Bullet's callback
  // pointer.
  template <btScalar (btCollisionObject::*Value)() const>
  static btScalar Average(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * ((a->*Value)() + (b->*Value)());
  }

  btBoxShape* Box(const ::Block& block) {
    // Bullet takes half the edge lengths. The vector holds pointers, so shapes already handed out
    // stay in place as it grows.
    boxes_.push_back(std::make_unique<btBoxShape>(Bt(0.5f * block.size)));
    // The margin is a quarter of the thinnest side, at most 0.04: the backboard gets 0.25 * 0.05 =
    // 0.0125, the floor 0.04.
    boxes_.back()->setMargin(
        std::min(0.04f, 0.25f * std::min({block.size.x, block.size.y, block.size.z})));
    return boxes_.back().get();
  }

  void AddStatic(btCollisionShape* shape, const glm::vec3& at) {
    // A mass of 0 makes the body static in Bullet.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Bt(at));
    info.m_friction = kFriction;
    statics_.push_back(std::make_unique<btRigidBody>(info));
    world_.addRigidBody(statics_.back().get());
  }

  engine::BulletWorld bullet_;
  // Refers into bullet_, which must therefore be declared above it.
  btDiscreteDynamicsWorld& world_ = bullet_.world;
  std::vector<std::unique_ptr<btBoxShape>> boxes_;
  btSphereShape rimSphere_{kRimRadius};
  btCompoundShape rim_;
  btSphereShape ballShape_{kBallRadius};
  btCollisionObject goal_;
  std::vector<std::unique_ptr<btRigidBody>> statics_;
  std::vector<std::unique_ptr<btRigidBody>> balls_;
};

// The court is built outside the timed loop. Launch falls on steps 0, 75, 150 and so on, and its
// cost is timed in both courts alike.
template <class Court>
void CourtStep(benchmark::State& state) {
  Court court;
  int step = 0;
  for (auto _ : state) {
    if (step++ % kStepsPerShot == 0) court.Launch();
    court.Step();
  }
}

void BM_PhysicsStep_Ours(benchmark::State& state) {
  CourtStep<OurCourt>(state);
}
void BM_PhysicsStep_BareBullet(benchmark::State& state) {
  CourtStep<BareCourt>(state);
}
BENCHMARK(BM_PhysicsStep_Ours);
BENCHMARK(BM_PhysicsStep_BareBullet);

// Prints the ratio of the two medians after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Results arrive over several calls, so the medians are kept until Finalize. The library makes
  // them only for repeated runs.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.aggregate_name == "median")
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto ours = medians_.find("BM_PhysicsStep_Ours");
    const auto bare = medians_.find("BM_PhysicsStep_BareBullet");
    // Without both medians, as after a run with no repetitions or a filter on one benchmark, no
    // ratio is printed.
    if (ours == medians_.end() || bare == medians_.end()) return;
    // Times are in nanoseconds, the default unit, so 1500 prints as 1.500 us.
    std::printf("median step: ours %.3f us, bare Bullet %.3f us, ratio %.3f\n", ours->second / 1000,
                bare->second / 1000, ours->second / bare->second);
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

// Written out in place of BENCHMARK_MAIN so that the run can be given its own reporter.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
