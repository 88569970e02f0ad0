#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The settings' full-screen switch: `On` shows while the window fills the screen, however it got
// there (this switch, F11, Alt+Enter), `Off` while it is a window; pressing the one shown
// switches. A run without a window has nothing to switch: the row is hidden.
class FullScreenToggle : public engine::Behaviour<FullScreenToggle> {
 public:
  static void Reflect(engine::TypeBuilder<FullScreenToggle>& t);

  engine::Ref<engine::GameObject> Label;
  engine::Ref<engine::GameObject> On;
  engine::Ref<engine::GameObject> Off;

  void OnEnable() override { Show(); }
  void OnFrame() override { Show(); }

  void OnPress_On();
  void OnPress_Off();

 private:
  void Show();
  void Switch(bool fullScreen);
};
