#pragma once

#include <glm/glm.hpp>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Moves its object to the rim of the level being played each time it is enabled, so an effect
// shown on a win starts at the hoop wherever the level put it. List it before the effect on
// the object: components are enabled in the order they are written.
class PlaceAtRim : public engine::Behaviour<PlaceAtRim> {
 public:
  static void Reflect(engine::TypeBuilder<PlaceAtRim>& t);

  glm::vec3 offset{0.0f};  // from the rim's center, in the court's axes

  void OnEnable() override;
};
