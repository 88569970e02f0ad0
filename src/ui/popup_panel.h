#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// A popup any control can open, closed by its own Close (the store and the settings until they
// have content, and the prompts the scene opens from a button).
class PopupPanel : public engine::Behaviour<PopupPanel> {
 public:
  static void Reflect(engine::TypeBuilder<PopupPanel>& t);

  void Show();
  void OnPress_Close();
};
