/*
 * Turns the colliders of one object, with its Rigidbody if it has one, into Bullet objects: at
 * most one solid body, plus a collision object for each trigger. Build records the pose, scale,
 * shapes and settings it used. SyncFromObject compares the object with that record and rebuilds,
 * moves or leaves the Bullet objects, while SyncToObject writes a simulated pose back. Teardown
 * saves velocities and torque in the Rigidbody and BuildSolid restores them to a dynamic body, so
 * a rebuild does not stop it.
 */
#include "platform/physics/physics_body.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {

// Who meets whom. Solids meet dynamic bodies; triggers meet whatever keeps a rigid body on at
// least one side of the pair; nothing else is worth a broadphase pair.
enum Group : int {
  kDynamic = 1 << 0,
  kKinematic = 1 << 1,
  kStatic = 1 << 2,
  kBodyTrigger = 1 << 3,    // trigger on an object with a Rigidbody
  kStaticTrigger = 1 << 4,  // trigger on scenery
};
constexpr int kAll = kDynamic | kKinematic | kStatic | kBodyTrigger | kStaticTrigger;

// Bullet's default filter needs each side's group in the other's mask, so the masks must stay
// symmetrical: kKinematic lists kStaticTrigger, and kStaticTrigger, the default case, lists
// kKinematic.
int MaskOf(int group) {
  switch (group) {
    case kDynamic:
    case kBodyTrigger:
      return kAll;
    case kKinematic:
      return kDynamic | kBodyTrigger | kStaticTrigger;
    case kStatic:
      return kDynamic | kBodyTrigger;
    default:
      return kDynamic | kKinematic | kBodyTrigger;
  }
}

// Bullet's default box margin, shrunk for boxes thinner than twice that.
constexpr float kBoxMargin = 0.04f;
// Below these speeds for two seconds a body sleeps. Bullet's defaults (0.8, 1.0) would freeze a
// ball that is still visibly rolling.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Bullet keeps (1 - damping)^t of the velocity over t seconds, so this result leaves exp(-drag *
// t). A drag of 0.5 gives a damping of about 0.39; negative drag counts as none.
float DampingOf(float drag) {
  return 1.0f - std::exp(-std::max(drag, 0.0f));
}

}  // namespace

PhysicsBody::PhysicsBody(GameObject& object, btDiscreteDynamicsWorld& world)
    : object_(object), world_(world) {}

PhysicsBody::~PhysicsBody() {
  Teardown();
}

void PhysicsBody::Add(Collider& collider) {
  colliders_.push_back(&collider);
  Rebuild();
}

void PhysicsBody::Remove(Collider& collider) {
  // Comes before the erase, while the built objects and lists still refer to this collider. When
  // the last collider goes, nothing is built again, even with a Rigidbody.
  Teardown();
  std::erase(colliders_, &collider);
  if (!empty()) Build();
}

void PhysicsBody::SetRigidbody(Rigidbody* rigidbody) {
  // Runs while the old Rigidbody is still set, so that one receives its final velocities and has
  // its body link cleared.
  Teardown();
  rigidbody_ = rigidbody;
  if (!empty()) Build();
}

PhysicsBody::BuiltCollider PhysicsBody::Snapshot(const Collider& collider) {
  return {collider.shape(), collider.isTrigger, collider.material};
}

PhysicsBody::BuiltSettings PhysicsBody::Snapshot(const Rigidbody& rb) {
  return {rb.mass, rb.useGravity, rb.drag, rb.angularDrag, rb.isKinematic};
}

bool PhysicsBody::Changed() const {
  // Also catches a Rigidbody that came or went: an empty record differs from any snapshot, and a
  // leftover record without a Rigidbody counts as a change.
  if (rigidbody_ ? builtSettings_ != Snapshot(*rigidbody_) : builtSettings_.has_value())
    return true;
  // Relies on Build having filled built_ in the order of colliders_, one entry each.
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (!(Snapshot(*colliders_[i]) == built_[i])) return true;
  return false;
}

PhysicsBody::Motion PhysicsBody::CurrentMotion() const {
  if (rigidbody_) return rigidbody_->isKinematic ? Motion::Kinematic : Motion::Dynamic;
  // SyncFromObject sets moving_ when static scenery first moves, which makes it kinematic at the
  // rebuild.
  return moving_ ? Motion::Kinematic : Motion::Static;
}

void PhysicsBody::Rebuild() {
  Teardown();
  Build();
}

// Needs a Teardown first, because the shape, solid and trigger lists are only appended to. Pose,
// scale and motion are stored before the two build steps, which read them.
void PhysicsBody::Build() {
  const WorldPoseCache::Pose& pose = worldPose_.Of(object_);
  position_ = pose.position;
  rotation_ = pose.rotation;
  scale_ = pose.scale;
  motion_ = CurrentMotion();
  built_.clear();
  for (const Collider* c : colliders_) built_.push_back(Snapshot(*c));
  builtSettings_.reset();
  if (rigidbody_) builtSettings_ = Snapshot(*rigidbody_);

  const btTransform placed = ToBullet(position_, rotation_);
  BuildSolid(placed);
  BuildTriggers(placed);
}

std::unique_ptr<btConvexShape> PhysicsBody::MakeShape(const ColliderShape& shape) const {
  if (shape.kind == ColliderShape::Kind::Sphere)
    return std::make_unique<btSphereShape>(InnerRadius(shape));
  auto box = std::make_unique<btBoxShape>(ToBullet(0.5f * glm::abs(shape.extents * scale_)));
  // A box 0.1 thick has an inner radius of 0.05 and so a margin of 0.025; from a thickness of 0.16
  // up the full 0.04 applies.
  box->setMargin(std::min(kBoxMargin, 0.5f * InnerRadius(shape)));
  return box;
}

// A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1, 2,
// 1) gives 1. A box gives its smallest half side.
float PhysicsBody::InnerRadius(const ColliderShape& shape) const {
  const glm::vec3 scale = glm::abs(scale_);
  if (shape.kind == ColliderShape::Kind::Sphere)
    return shape.extents.x * std::max({scale.x, scale.y, scale.z});
  const glm::vec3 half = 0.5f * glm::abs(shape.extents) * scale;
  return std::min({half.x, half.y, half.z});
}

void PhysicsBody::BuildSolid(const btTransform& pose) {
  for (Collider* c : colliders_)
    if (!c->isTrigger) solidColliders_.push_back(c);
  // A Rigidbody without solid colliders still gets a body, on an empty compound; scenery made only
  // of triggers gets none.
  if (solidColliders_.empty() && !rigidbody_) return;

  // A lone collider is the body's shape itself, so Bullet can sweep it (continuous collision
  // works on convex shapes only); several make a compound around the object's origin.
  btCollisionShape* shape = nullptr;
  float innerRadius = 0.0f;
  if (solidColliders_.size() == 1) {
    const ColliderShape s = solidColliders_[0]->shape();
    innerRadius = InnerRadius(s);
    shapes_.push_back(MakeShape(s));
    shape = shapes_.back().get();
    // The body's origin sits at the collider's centre, so this offset is added on the way into
    // Bullet and taken off in SyncToObject.
    solidOffset_ = ToBullet(s.center * scale_);
  } else {
    compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(solidColliders_.size()));
    for (const Collider* c : solidColliders_) {
      const ColliderShape s = c->shape();
      shapes_.push_back(MakeShape(s));
      // Children go in the order of solidColliders_, which lets ColliderAt use a child index as a
      // place in that list.
      compound_->addChildShape(
          btTransform(btQuaternion::getIdentity(), ToBullet(s.center * scale_)),
          shapes_.back().get());
    }
    shape = compound_.get();
    solidOffset_.setZero();
  }

  const bool dynamic = motion_ == Motion::Dynamic;
  // Bullet treats mass 0 as a body that forces do not move, which suits both static and kinematic
  // ones.
  const float mass = dynamic ? std::max(rigidbody_->mass, Rigidbody::kMinMass) : 0.0f;
  btVector3 inertia(0, 0, 0);
  if (dynamic && !solidColliders_.empty()) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = Shifted(pose, solidOffset_);
  if (!solidColliders_.empty()) {
    // Whole-body values can only come from one collider; MixMaterials replaces them at contacts
    // where both colliders are known.
    info.m_friction = solidColliders_[0]->material.friction;
    info.m_restitution = solidColliders_[0]->material.bounciness;
  }
  if (dynamic) {
    info.m_linearDamping = DampingOf(rigidbody_->drag);
    info.m_angularDamping = DampingOf(rigidbody_->angularDrag);
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
  }
  solid_ = std::make_unique<btRigidBody>(info);
  solid_->setUserPointer(this);
  // Marks the solid for ColliderAt; triggers carry their place in triggers_ instead, from 0 up.
  solid_->setUserIndex(-1);

  // Bullet calls the contact-added hook only if at least one of the two objects has this flag.
  int flags = solid_->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (motion_ == Motion::Kinematic) {
    // The zero mass made Bullet flag the body as static, so that flag is swapped for the kinematic
    // one.
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    solid_->setActivationState(DISABLE_DEACTIVATION);
  }
  const int group = dynamic ? kDynamic : rigidbody_ ? kKinematic : kStatic;
  // A Rigidbody with trigger colliders only still moves, but meets nothing as a solid.
  int mask = MaskOf(group);
  if (solidColliders_.empty()) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    mask = 0;
  }
  solid_->setCollisionFlags(flags);

  if (dynamic) {
    // Must be set before addRigidBody, which otherwise gives the body the world's gravity.
    if (!rigidbody_->useGravity) solid_->setFlags(solid_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (compound_ == nullptr && innerRadius > 0) {
      // The sweep starts once a step moves the body farther than its inner radius: a ball of
      // radius 0.12 is swept only when it travels more than 0.12 in a step.
      solid_->setCcdMotionThreshold(innerRadius);
      solid_->setCcdSweptSphereRadius(innerRadius);
    }
    solid_->setLinearVelocity(ToBullet(rigidbody_->velocity_));
    solid_->setAngularVelocity(ToBullet(rigidbody_->angularVelocity_));
    solid_->applyTorque(ToBullet(rigidbody_->torque_));
    // The new body holds the torque now; keeping it here too would apply it again at a later
    // build.
    rigidbody_->torque_ = glm::vec3(0.0f);
  }
  world_.addRigidBody(solid_.get(), group, mask);
  if (rigidbody_) rigidbody_->body_.Set(solid_.get());
}

void PhysicsBody::BuildTriggers(const btTransform& pose) {
  const int group = rigidbody_ ? kBodyTrigger : kStaticTrigger;
  for (Collider* c : colliders_) {
    if (!c->isTrigger) continue;
    const ColliderShape s = c->shape();
    shapes_.push_back(MakeShape(s));
    Trigger trigger{c, std::make_unique<btCollisionObject>(), ToBullet(s.center * scale_)};
    btCollisionObject& object = *trigger.object;
    object.setCollisionShape(shapes_.back().get());
    object.setWorldTransform(Shifted(pose, trigger.offset));
    object.setCollisionFlags(object.getCollisionFlags() |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Always awake, so a ball that falls asleep inside a trigger still counts as inside.
    object.setActivationState(DISABLE_DEACTIVATION);
    object.setUserPointer(this);
    object.setUserIndex(static_cast<int>(triggers_.size()));
    world_.addCollisionObject(&object, group, MaskOf(group));
    // The world keeps a raw pointer to the collision object. It stays valid when the vector grows,
    // because the unique_ptr moves and the object does not.
    triggers_.push_back(std::move(trigger));
  }
}

// Motion is read before the body goes, and every object leaves the world before it is freed.
// Shapes go last, since the bodies and the compound point at them. colliders_ is kept, so Build
// can follow.
void PhysicsBody::Teardown() {
  if (solid_) {
    if (rigidbody_) {
      rigidbody_->velocity_ = ToGlm(solid_->getLinearVelocity());
      rigidbody_->angularVelocity_ = ToGlm(solid_->getAngularVelocity());
      rigidbody_->torque_ = ToGlm(solid_->getTotalTorque());
      rigidbody_->body_.Set(nullptr);
    }
    world_.removeRigidBody(solid_.get());
    solid_.reset();
  }
  for (Trigger& trigger : triggers_) world_.removeCollisionObject(trigger.object.get());
  triggers_.clear();
  solidColliders_.clear();
  compound_.reset();
  shapes_.clear();
}

void PhysicsBody::SyncFromObject() {
  const WorldPoseCache::Pose& pose = worldPose_.Of(object_);
  const glm::vec3 position = pose.position;
  const glm::quat rotation = pose.rotation;
  const bool moved = position != position_ || rotation != rotation_;
  // The first move of static scenery makes CurrentMotion differ from motion_, so the test below
  // rebuilds it as kinematic at its new place. Later moves go through Follow, as do those of
  // scenery with triggers only.
  if (moved && solid_ && motion_ == Motion::Static) moving_ = true;
  if (motion_ != CurrentMotion() || pose.scale != scale_ || Changed()) {
    Rebuild();
  } else if (moved) {
    Follow(position, rotation);
  }
}

void PhysicsBody::Follow(const glm::vec3& position, const glm::quat& rotation) {
  position_ = position;
  rotation_ = rotation;
  const btTransform pose = ToBullet(position, rotation);
  if (solid_) {
    const btTransform bodyPose = Shifted(pose, solidOffset_);
    solid_->setWorldTransform(bodyPose);
    if (motion_ == Motion::Dynamic) {
      // A teleport: nothing in between was crossed.
      solid_->setInterpolationWorldTransform(bodyPose);
      // A sleeping body would otherwise hang where it was put.
      solid_->activate();
    }
    // A kinematic body keeps its previous pose as the interpolation pose, so the step gives it
    // the velocity of this move.
  }
  MoveTriggers(pose);
}

void PhysicsBody::MoveTriggers(const btTransform& pose) {
  for (Trigger& trigger : triggers_)
    trigger.object->setWorldTransform(Shifted(pose, trigger.offset));
}

void PhysicsBody::SyncToObject() {
  // Static and kinematic bodies take their pose from the object, and a sleeping one has nothing
  // new to write.
  if (!solid_ || motion_ != Motion::Dynamic || !solid_->isActive()) return;
  const btVector3 spin = solid_->getAngularVelocity();
  const float maxSpin = std::max(rigidbody_->maxAngularVelocity, 0.0f);
  // Scales the spin to the limit and keeps its axis: with a limit of 7, (0, 14, 0) becomes (0, 7,
  // 0). Zero spin fails the test, so the division never meets a zero length.
  if (spin.length2() > maxSpin * maxSpin)
    solid_->setAngularVelocity(spin * (maxSpin / spin.length()));

  const btTransform& bodyPose = solid_->getWorldTransform();
  // With an offset of (0, 1, 0) and no rotation, a body at height 3 puts the object at height 2.
  const btTransform pose = Shifted(bodyPose, -solidOffset_);
  Transform& t = object_.transform();
  t.SetPosition(ToGlm(pose.getOrigin()));
  t.SetRotation(ToGlm(pose.getRotation()));
  // Read back rather than kept from above, because SyncFromObject compares exactly: a rounding
  // difference from the transform would look like a move by game code.
  const WorldPoseCache::Pose& now = worldPose_.Of(object_);
  position_ = now.position;
  rotation_ = now.rotation;
  MoveTriggers(pose);
}

// Null when the object carries no PhysicsBody, the body has no solid collider, or the child index
// is outside the compound.
Collider* PhysicsBody::ColliderAt(const btCollisionObject& object, int childIndex) {
  const auto* body = static_cast<const PhysicsBody*>(object.getUserPointer());
  if (!body) return nullptr;
  const int trigger = object.getUserIndex();
  if (trigger >= 0) return body->triggers_[static_cast<size_t>(trigger)].collider;
  const auto& solids = body->solidColliders_;
  if (solids.empty()) return nullptr;
  // A lone shape has no children, so the index is ignored.
  if (!body->compound_) return solids.front();
  if (childIndex < 0 || static_cast<size_t>(childIndex) >= solids.size()) return nullptr;
  return solids[static_cast<size_t>(childIndex)];
}

}  // namespace engine
