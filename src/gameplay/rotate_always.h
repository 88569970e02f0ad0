#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Turns its object by `speed` degrees every physics step about the chosen local axes.
class RotateAlways : public engine::Behaviour<RotateAlways> {
 public:
  static void Reflect(engine::TypeBuilder<RotateAlways>& t);

  float speed = 1;
  bool xRotation = false;
  bool yRotation = false;
  bool zRotation = false;

  void OnPhysicsStep() override {
    if (xRotation) transform().RotateLocal({1, 0, 0}, speed);
    if (yRotation) transform().RotateLocal({0, 1, 0}, speed);
    if (zRotation) transform().RotateLocal({0, 0, 1}, speed);
  }
};
