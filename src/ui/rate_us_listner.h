#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The rate-us prompt over the level complete panel: Rate opens the game's store page, and
// either answer hands back to the complete panel.
class RateUsListner : public engine::Behaviour<RateUsListner> {
 public:
  static void Reflect(engine::TypeBuilder<RateUsListner>& t);

  void OnPress_Rate();
  void OnPress_Close();
  void Close();
};
