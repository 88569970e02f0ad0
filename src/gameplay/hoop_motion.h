#pragma once

#include <glm/glm.hpp>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// How a level's hoop moves: a sine sway about its resting place.
enum class HoopMotionKind { None, Slide, Bob, Depth, Circle };

// Sways a hoop about its resting place, in step with the physics so the rim moves smoothly.
class HoopMotion : public engine::Behaviour<HoopMotion> {
 public:
  static void Reflect(engine::TypeBuilder<HoopMotion>& t);

  HoopMotionKind kind = HoopMotionKind::None;
  float amplitude = 0;
  float period = 4;

  void OnStart() override;
  void OnPhysicsStep() override;

  // Offset from the resting place `seconds` of game time after the level started.
  glm::vec3 OffsetAt(double seconds) const;
  // Where a point fixed to the hoop will be at game time `time`, given where it is now.
  glm::vec3 Predict(const glm::vec3& pointNow, double time) const;

 private:
  glm::vec3 rest_{0.0f};
  double startTime_ = 0;
};
