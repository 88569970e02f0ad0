#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <ostream>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace physics_test {

constexpr float kStep = 0.02f;  // the engine's physics step
constexpr float kFrame = 1.0f / 60.0f;

// Collects what its object is told about entering triggers.
struct EntryRecorder : engine::Behaviour<EntryRecorder> {
  std::vector<engine::Component*> entered;
  void OnTriggerEnter(engine::Component& other) override { entered.push_back(&other); }
};

// A real engine with the physics world wired as the program's main wires it. The world dies
// first, as it does when main declares it after the engine.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    engine_.AddSystem(world_);
    engine_.Provide<engine::PhysicsWorld>(world_);
  }

  engine::GameObject& Ball(const glm::vec3& at, float radius = 0.12f) {
    engine::GameObject& ball = engine_.CreateObject("Ball");
    ball.transform().localPosition = at;
    ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<engine::SphereCollider>().radius = radius;
    return ball;
  }

  engine::GameObject& Box(const glm::vec3& at, const glm::vec3& size, bool trigger = false) {
    engine::GameObject& box = engine_.CreateObject(trigger ? "Trigger" : "Box");
    box.transform().localPosition = at;
    auto& collider = box.AddComponent<engine::BoxCollider>();
    collider.size = size;
    collider.isTrigger = trigger;
    return box;
  }

  static engine::Rigidbody& Body(engine::GameObject& object) {
    return *object.GetComponent<engine::Rigidbody>();
  }

  // One physics step per call.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine_.Step(kStep);
  }

  engine::Engine engine_;
  engine::PhysicsWorld world_;
};

}  // namespace physics_test
