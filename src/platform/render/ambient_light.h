#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine {

// The scene's ambient light, brighter from the sky than from the ground. Without one the
// renderer uses these defaults.
class AmbientLight : public Behaviour<AmbientLight> {
 public:
  glm::vec3 sky{0.42f, 0.45f, 0.52f};  // linear
  glm::vec3 ground{0.20f, 0.17f, 0.14f};
};

}  // namespace engine
