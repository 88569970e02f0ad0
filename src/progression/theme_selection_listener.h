#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The theme panel: the look of the gameplay scene, saved as "SelectTheme".
class ThemeSelectionListener : public engine::Behaviour<ThemeSelectionListener> {
 public:
  static void Reflect(engine::TypeBuilder<ThemeSelectionListener>& t);

  engine::Ref<engine::Text> coinsTxt;
  std::vector<engine::Ref<engine::GameObject>> Modebtn;
  std::vector<engine::Ref<engine::GameObject>> Hover;
  engine::Ref<engine::GameObject> PlayButon;

  void OnEnable() override { RefreshView(); }

  void RefreshView();
  void UpdateTxts();
  void OnPress_LevelButton(int index);
  void OnPress_Play();
  // Back to the ball panel, wherever the list stood.
  void OnPress_Back();
  void OnPress_Shop() {}
};
