/*
 * Drives one level button: its number, lock and highlight are set by the panel, and its presses
 * are passed back to that panel. A level press climbs the parent chain to find the panel, while a
 * press on the lock uses the panel's static message and needs no search.
 */
#include "progression/level_button_listner.h"

#include <string>

#include "gameplay/rotate_always.h"
#include "platform/scene/component_registry.h"
#include "progression/level_selection_listner.h"
#include "progression/panel_steps.h"

void LevelButtonListner::Lock_Status(bool _val) {
  panel::Show(lockObj, _val);
}

void LevelButtonListner::Hover_status(bool _val) {
  if (!Hover) return;
  RotateAlways* turning = Hover->GetComponent<RotateAlways>();
  if (!turning) return;
  Hover->SetActive(_val);
  turning->SetEnabled(_val);
}

void LevelButtonListner::Set_LevleNameTxt(int _val) {
  panel::SetText(levelNoTxt, std::to_string(_val));
}

void LevelButtonListner::OnPress_LevelButton(engine::GameObject* button) {
  panel::Click();
  // The climb starts at the parent, so a panel component on the button's own object is not
  // considered. The nearest panel takes the press and ends the loop; if none is found, the click
  // sound is all that happens.
  for (engine::GameObject* o = gameObject().parent(); o; o = o->parent()) {
    if (LevelSelectionListner* levels = o->GetComponent<LevelSelectionListner>()) {
      levels->OnPress_LevelButton(button);
      return;
    }
  }
}

void LevelButtonListner::OnPress_LevelLockButton(engine::GameObject*) {
  panel::Click();
  LevelSelectionListner::Levellock();
}

void LevelButtonListner::OnPress_watchVideoUnlockLevel() {
  panel::Click();
}

void LevelButtonListner::Reflect(engine::TypeBuilder<LevelButtonListner>& t) {
  t.Field("levelNoTxt", &LevelButtonListner::levelNoTxt)
      .Field("Hover", &LevelButtonListner::Hover)
      .Field("lockObj", &LevelButtonListner::lockObj)
      .Field("watchVideoUnlockBtn", &LevelButtonListner::watchVideoUnlockBtn)
      .Operation("OnPress_LevelButton", &LevelButtonListner::OnPress_LevelButton)
      .Operation("OnPress_LevelLockButton", &LevelButtonListner::OnPress_LevelLockButton)
      .Operation("OnPress_watchVideoUnlockLevel",
                 &LevelButtonListner::OnPress_watchVideoUnlockLevel);
}
