#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/fill_bar.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The splash animation: three blinking lights, the advertising objects switched on after 3 s
// and a bar that loads the scene at position 1 once it is full.
class Splashscene : public engine::Behaviour<Splashscene> {
 public:
  static void Reflect(engine::TypeBuilder<Splashscene>& t);

  engine::Ref<engine::GameObject> AdsPkg;
  std::vector<engine::Ref<engine::GameObject>> Blue;
  bool Onetime = false;
  engine::Ref<engine::FillBar> FillImage;

  void OnStart() override;
  void OnFrame() override;

  // One blink: the lights on when they were off, and off when they were on.
  void siren();
  void On();
  void Off();
  // Switches the advertising objects on.
  void wait();

 private:
  void SetLights(bool on);
};
