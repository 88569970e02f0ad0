#pragma once

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/world_pose_cache.h"

namespace engine {

class GameObject;
class Rigidbody;

// The Bullet side of one object: its solid colliders as one rigid body (one shape, or a compound
// of several), each trigger collider as a collision object of its own. Any change to the object's
// colliders, their fields, its Rigidbody's settings or its scale rebuilds the lot; a change of
// pose only moves it.
class PhysicsBody {
 public:
  PhysicsBody(GameObject& object, btDiscreteDynamicsWorld& world);
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  GameObject& object() const { return object_; }
  const std::vector<Collider*>& colliders() const { return colliders_; }
  Rigidbody* rigidbody() const { return rigidbody_; }
  bool empty() const { return colliders_.empty() && !rigidbody_; }

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void SetRigidbody(Rigidbody* rigidbody);

  // Before a step or a ray cast: takes up what game code changed on the object.
  void SyncFromObject();
  // After a step: moves the object to where the simulation took its body.
  void SyncToObject();

  // The collider behind a Bullet object of ours (null for anything else); childIndex is the
  // compound child Bullet reports, -1 when the shape is not a compound.
  static Collider* ColliderAt(const btCollisionObject& object, int childIndex);

 private:
  enum class Motion { Static, Kinematic, Dynamic };
  struct BuiltCollider {
    ColliderShape shape;
    bool isTrigger;
    PhysicsMaterial material;
    bool operator==(const BuiltCollider&) const = default;
  };
  struct BuiltSettings {
    float mass;
    bool useGravity;
    float drag;
    float angularDrag;
    bool isKinematic;
    bool operator==(const BuiltSettings&) const = default;
  };
  struct Trigger {
    Collider* collider;
    std::unique_ptr<btCollisionObject> object;
    btVector3 offset;
  };

  static BuiltCollider Snapshot(const Collider& collider);
  static BuiltSettings Snapshot(const Rigidbody& rigidbody);
  bool Changed() const;
  Motion CurrentMotion() const;
  void Rebuild();
  void Build();
  void BuildSolid(const btTransform& pose);
  void BuildTriggers(const btTransform& pose);
  void Teardown();
  // Shapes and sizes are scaled by the object's scale as last built.
  std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape) const;
  // How far the shape reaches from its center in every direction.
  float InnerRadius(const ColliderShape& shape) const;
  void Follow(const glm::vec3& position, const glm::quat& rotation);
  void MoveTriggers(const btTransform& pose);

  GameObject& object_;
  btDiscreteDynamicsWorld& world_;
  WorldPoseCache worldPose_;
  Rigidbody* rigidbody_ = nullptr;
  std::vector<Collider*> colliders_;

  // What the Bullet side was built from.
  std::vector<BuiltCollider> built_;
  std::optional<BuiltSettings> builtSettings_;
  glm::vec3 position_{0.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale_{1.0f};
  Motion motion_ = Motion::Static;
  // Scenery that game code has moved is simulated as kinematic from then on, so that what it
  // hits sees it move.
  bool moving_ = false;

  std::vector<std::unique_ptr<btConvexShape>> shapes_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> solid_;
  std::vector<Collider*> solidColliders_;  // compound child i is solidColliders_[i]
  btVector3 solidOffset_{0, 0, 0};         // a lone collider's center, in the object's frame
  std::vector<Trigger> triggers_;
};

}  // namespace engine
