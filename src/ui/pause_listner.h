#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The pause panel: while it is shown the game stands still (time scale 0) and the HUD is
// hidden; its buttons go back to the level, restart it or leave for the menu.
class PauseListner : public engine::Behaviour<PauseListner> {
 public:
  static void Reflect(engine::TypeBuilder<PauseListner>& t);

  void OnEnable() override;
  void OnDisable() override;

  // Opens the panel for a player who went to another window: the game stands still as from the
  // pause button, with no interstitial waiting for them on their return.
  void ShowWithoutAd();

  void OnPress_Resume();
  void OnPress_Home();
  void OnPress_Restart();

 private:
  bool withoutAd_ = false;
};
