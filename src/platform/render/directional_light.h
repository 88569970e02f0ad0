#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace engine {

// Sunlight shining along its object's forward axis. The renderer uses the first active one.
class DirectionalLight : public Behaviour<DirectionalLight> {
 public:
  glm::vec3 color{1.0f, 0.97f, 0.92f};  // linear
  float intensity = 1.0f;
  bool castShadows = true;

  glm::vec3 direction() const { return transform().forward(); }
};

}  // namespace engine
