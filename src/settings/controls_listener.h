#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Shows the control layout that goes with the chosen control type each time it shows.
class ControlsListener : public engine::Behaviour<ControlsListener> {
 public:
  static void Reflect(engine::TypeBuilder<ControlsListener>& t);

  engine::Ref<engine::GameObject> Steering;
  engine::Ref<engine::GameObject> Touch;
  engine::Ref<engine::GameObject> Jyro;

  void OnEnable() override;
};
