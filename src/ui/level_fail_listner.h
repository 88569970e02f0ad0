#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The level fail panel: counts the consolation coins up and pays them once, when the count ends
// or when the panel is left before that, and leaves the level by Restart or Home. A level lost to
// its timer says so in `reasonTxt`.
class LevelFailListner : public engine::Behaviour<LevelFailListner> {
 public:
  static void Reflect(engine::TypeBuilder<LevelFailListner>& t);

  engine::Ref<engine::Text> cashearnedTxt;
  // The title and the line under it, set when the panel opens.
  engine::Ref<engine::Text> reasonTxt;
  engine::Ref<engine::Text> hintTxt;
  // The line under the title: after a level lost to its clock, after one with goals short of
  // the target, and after one without a single goal.
  std::string timeUpHint;
  std::string closeHint;
  std::string noGoalHint;
  int curearnedBonus = 0;
  int earnedBonus = 100;
  int coinIncVal = 5;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  engine::Routine CR_CoinsAnimation();

  void OnPress_Home();
  void OnPress_Restart();

 private:
  void Pay();

  bool paid_ = false;
};
