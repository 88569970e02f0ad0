/*
 * Steps a Bullet world and keeps one PhysicsBody for each GameObject with a collider or a
 * Rigidbody in it. Add and Remove route a component to its object's body, which is made on first
 * use and dropped once empty. Simulate takes poses in, steps, writes poses out and then reports
 * new trigger overlaps; Raycast takes poses in too, so it sees moves made since the last step.
 * Components hold a link back to the world, which is cleared when they leave or the world dies.
 */
#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/tracked.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/material_mixing.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_overlaps.h"

namespace engine {

// Members are destroyed in reverse order, so the bodies go while the Bullet world they refer to
// still exists.
struct PhysicsWorld::Impl {
  BulletWorld bullet;
  // In the order objects joined, so every run steps them alike.
  std::vector<std::unique_ptr<PhysicsBody>> bodies;
  // Points into bodies; the unique_ptrs keep each address valid when the vector grows or shifts.
  std::unordered_map<const GameObject*, PhysicsBody*> byObject;
  TriggerOverlaps triggers;

  PhysicsBody& BodyOf(GameObject& object) {
    // For an unknown object the map inserts null, and the reference lets the new body be stored in
    // that same slot.
    PhysicsBody*& found = byObject[&object];
    if (!found) {
      bodies.push_back(std::make_unique<PhysicsBody>(object, bullet.world));
      found = bodies.back().get();
    }
    return *found;
  }

  void DropIfEmpty(PhysicsBody& body) {
    if (!body.empty()) return;
    // The map entry goes first, because its key is read from the body that the next line destroys.
    byObject.erase(&body.object());
    std::erase_if(bodies, [&](const std::unique_ptr<PhysicsBody>& b) { return b.get() == &body; });
  }
};

namespace {

// A ray cast that also says which child of a compound it hit.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  int childIndex = -1;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    // Bullet calls this only for hits nearer than the best so far, so the last index kept belongs
    // to the closest hit. A lone shape brings no shape info and gives -1.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
};

// Tells every enabled component of `self`'s object that `other` entered. Either may be switched
// off by what an earlier call did.
void TellEntry(const Ref<Collider>& self, const Ref<Collider>& other) {
  if (!self || !other || !self->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
  GameObject& object = self->gameObject();
  // The count is read afresh on each pass, since a hook may add or remove components.
  for (size_t i = 0; i < object.componentCount(); ++i) {
    // This comes before any use of object, which may be gone together with self after the previous
    // hook.
    if (!self || !other || !object.activeInHierarchy()) return;
    Component& c = object.component(i);
    if (!c.enabled()) continue;
    try {
      c.OnTriggerEnter(*other);
    } catch (const std::exception& e) {
      // One failing hook is logged and the remaining components are still told.
      Log::Error("Exception in OnTriggerEnter of " + object.Path() + ": " + e.what());
    }
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  InstallMaterialMixing();
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world must not call back into it.
  for (const auto& body : impl_->bodies) {
    for (Collider* c : body->colliders()) c->world_.Set(nullptr);
    if (Rigidbody* rb = body->rigidbody()) rb->world_.Set(nullptr);
  }
}

glm::vec3 PhysicsWorld::gravity() const {
  return ToGlm(impl_->bullet.world.getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  impl_->bullet.world.setGravity(ToBullet(gravity));
}

void PhysicsWorld::Add(Collider& collider) {
  collider.world_.Set(this);
  impl_->BodyOf(collider.gameObject()).Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  collider.world_.Set(nullptr);
  // The kept overlaps hold plain pointers, so the pairs of a leaving collider must go with it.
  impl_->triggers.Forget(collider);
  PhysicsBody& body = impl_->BodyOf(collider.gameObject());
  body.Remove(collider);
  impl_->DropIfEmpty(body);
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
  PhysicsBody& body = impl_->BodyOf(rigidbody.gameObject());
  // The ignored Rigidbody's world link stays null, so disabling it never reaches Remove, which
  // would detach the first one.
  if (body.rigidbody()) {
    Log::Error("A second Rigidbody on " + rigidbody.gameObject().Path() + " is ignored");
    return;
  }
  rigidbody.world_.Set(this);
  body.SetRigidbody(&rigidbody);
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
  rigidbody.world_.Set(nullptr);
  PhysicsBody& body = impl_->BodyOf(rigidbody.gameObject());
  body.SetRigidbody(nullptr);
  impl_->DropIfEmpty(body);
}

void PhysicsWorld::SyncFromObjects() {
  for (const auto& body : impl_->bodies) body->SyncFromObject();
}

void PhysicsWorld::Simulate(float dt) {
  if (dt <= 0) return;
  SyncFromObjects();
  // With 0 substeps Bullet takes a single step of exactly dt, instead of splitting the time into
  // fixed steps.
  impl_->bullet.world.stepSimulation(dt, 0);
  for (const auto& body : impl_->bodies) body->SyncToObject();
  ReportTriggerEntries();
}

void PhysicsWorld::ReportTriggerEntries() {
  const std::vector<TriggerOverlaps::Pair> entries =
      impl_->triggers.Update(impl_->bullet.dispatcher);
  if (entries.empty()) return;
  // Held by references that notice destruction: the hooks may switch anything off.
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> held;
  for (const auto& [a, b] : entries) held.emplace_back(a, b);
  for (const auto& [a, b] : held) {
    TellEntry(a, b);
    TellEntry(b, a);
  }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance) {
  // Written as a negation so that a NaN distance is refused as well; a zero direction could not be
  // normalized.
  if (!(maxDistance > 0) || glm::length(ray.direction) == 0) return std::nullopt;
  SyncFromObjects();
  // Bodies game code has just moved still have the bounds of where they were.
  impl_->bullet.world.updateAabbs();
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.origin + glm::normalize(ray.direction) * maxDistance);
  NearestHit hit(from, to);
  // All bits set, so that the ray's own filter excludes no group.
  hit.m_collisionFilterGroup = -1;
  hit.m_collisionFilterMask = -1;
  impl_->bullet.world.rayTest(from, to, hit);
  if (!hit.hasHit()) return std::nullopt;
  Collider* collider = PhysicsBody::ColliderAt(*hit.m_collisionObject, hit.childIndex);
  if (!collider) return std::nullopt;
  // The hit fraction runs from 0 to 1 over the whole ray: 0.25 with a maxDistance of 20 is a
  // distance of 5.
  return RaycastHit{collider, &collider->gameObject(), ToGlm(hit.m_hitPointWorld),
                    glm::normalize(ToGlm(hit.m_hitNormalWorld)),
                    hit.m_closestHitFraction * maxDistance};
}

}  // namespace engine
