#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The confirmation prompt in front of the menu's privacy prompt.
class SureListner : public engine::Behaviour<SureListner> {
 public:
  static void Reflect(engine::TypeBuilder<SureListner>& t);

  void OnPress_Yes();
  void OnPress_No();
};
