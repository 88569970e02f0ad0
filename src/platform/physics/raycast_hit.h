#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;

// The first collider a ray met. The pointers are valid until objects are next destroyed.
struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // unit, facing the ray
  float distance = 0.0f;   // from the ray's origin
};

}  // namespace engine
