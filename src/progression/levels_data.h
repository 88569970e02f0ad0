#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// What a level may carry beyond its layout.
class LevelsData : public engine::Behaviour<LevelsData> {
 public:
  static void Reflect(engine::TypeBuilder<LevelsData>& t);

  int Lives = 3;
  bool Hascutscene = true;
};
