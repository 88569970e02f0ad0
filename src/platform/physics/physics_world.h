#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/core/ray.h"
#include "platform/core/system.h"
#include "platform/physics/raycast_hit.h"

namespace engine {

class Collider;
class Rigidbody;

// The simulation behind rigid bodies and colliders. Add it to the engine as a system and provide
// it as a service before the first scene loads:
//   engine.AddSystem(world); engine.Provide<PhysicsWorld>(world);
// Colliders and rigid bodies join it from their enable hooks and leave it in their disable hooks.
// It may die before or after the engine.
class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // One step of exactly dt: poses set by game code reach the bodies, the simulation advances,
  // bodies write their poses back, then every trigger tells both objects about each collider
  // that began to overlap it (OnTriggerEnter on each enabled component). An overlap counts from
  // the poses the step started from. Trigger contact needs a Rigidbody on at least one side.
  void Simulate(float dt) override;

  // The nearest collider along the ray within maxDistance, solid or trigger, seen with the
  // objects' current poses and colliders.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Impl;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& rigidbody);
  void Remove(Rigidbody& rigidbody);
  void SyncFromObjects();
  void ReportTriggerEntries();

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
