#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

class GameObject;

// An object's world pose, worked out through its parents only when a local pose on the way to
// the root has changed. The world pose is a function of those local poses alone, so the one
// kept is the one a fresh computation would give, to the bit. Physics asks every step for
// every body, and scenery and held balls sit still almost always.
class WorldPoseCache {
 public:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };

  const Pose& Of(const GameObject& object);

 private:
  struct Local {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };
  bool Unchanged(const GameObject& object) const;

  std::vector<Local> chain_;  // the object's local pose, then its parent's, up to the root
  Pose pose_;
};

}  // namespace engine
