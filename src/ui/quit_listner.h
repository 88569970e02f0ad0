#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The quit prompt: Yes ends the game, No closes the prompt.
class QuitListner : public engine::Behaviour<QuitListner> {
 public:
  static void Reflect(engine::TypeBuilder<QuitListner>& t);

  void OnPress_Yes();
  void OnPress_No();
};
