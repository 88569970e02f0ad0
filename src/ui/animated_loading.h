#pragma once

#include "platform/core/engine.h"
#include "platform/ui/fill_bar.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// A bar that fills by a fixed step every frame while its object is shown. The accumulated
// fill is kept, so a second showing is full at once.
class AnimatedLoading : public engine::Behaviour<AnimatedLoading> {
 public:
  static void Reflect(engine::TypeBuilder<AnimatedLoading>& t);

  engine::Ref<engine::FillBar> slider;
  float Increval = 0;  // fill added per frame, not per second
  float val = 0;
  bool start = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};
