#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// On a balance's Text: shows the stored coins ("TotalLevelreward") or diamonds ("Daimond") as
// they are now, each frame it is shown, so a label behind a popup that paid or charged (the
// store, the daily reward) is never left showing the old figure.
class BalanceLabel : public engine::Behaviour<BalanceLabel> {
 public:
  static void Reflect(engine::TypeBuilder<BalanceLabel>& t);

  bool diamonds = false;

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Show();
};
