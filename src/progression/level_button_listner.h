#pragma once

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// One numbered button of the level grid, with its lock and its highlight.
class LevelButtonListner : public engine::Behaviour<LevelButtonListner> {
 public:
  static void Reflect(engine::TypeBuilder<LevelButtonListner>& t);

  engine::Ref<engine::Text> levelNoTxt;
  engine::Ref<engine::GameObject> Hover;
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::GameObject> watchVideoUnlockBtn;

  void Lock_Status(bool _val);
  // Only a highlight that turns (RotateAlways) is switched.
  void Hover_status(bool _val);
  void Set_LevleNameTxt(int _val);
  void Set_NewArrow(bool) {}
  void WatchVideoUnlock_Status(bool) {}
  void OnPress_LevelButton(engine::GameObject* button);
  void OnPress_LevelLockButton(engine::GameObject* button);
  void OnPress_watchVideoUnlockLevel();
};
