#pragma once

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The splash scene's loading texts: dots every 0.5 s and a loading line every 1.5 s.
class Splashloading : public engine::Behaviour<Splashloading> {
 public:
  static void Reflect(engine::TypeBuilder<Splashloading>& t);

  engine::Ref<engine::Text> Assetloadingtext;  // may be absent
  engine::Ref<engine::Text> LOADINDOT;
  int dot = 0;
  int index = 0;

  void OnStart() override;

  // ".", ". .", ". . ." in turn.
  void LaodingDots();
  // "LOADING .", "LOADING . .", "LOADING . . .", "LOADING DONE", "READY" in turn.
  void Laodassets();
};
