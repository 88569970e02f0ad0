#pragma once

#include <glm/glm.hpp>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Makes the net give way when a ball drops through: hanging from the rim, it stretches down and
// springs back in a few damped wobbles.
class NetSwish : public engine::Behaviour<NetSwish> {
 public:
  static void Reflect(engine::TypeBuilder<NetSwish>& t);

  float seconds = 0.7f;  // until it hangs still again
  float stretch = 0.3f;  // the first pull, as a share of the net's length
  float wobbles = 2.5f;  // swings in that time

  void Swish();
  bool swishing() const { return elapsed_ >= 0; }

  void OnFrame() override;
  void OnDisable() override;

 private:
  void Rest();

  float elapsed_ = -1;
  glm::vec3 restScale_{1.0f};
  glm::vec3 restPosition_{0.0f};
  float hangFrom_ = 0;  // the height in the mesh that stays put: where it meets the rim
};
