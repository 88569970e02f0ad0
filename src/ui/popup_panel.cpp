/*
 * Opens and closes a popup by activating its own object, with one sound for opening and another
 * for closing.
 */
#include "ui/popup_panel.h"

#include "platform/scene/component_registry.h"
#include "ui/sounds_manager.h"

// An ordinary method on the popup itself, so a control can call it while the popup's object is
// still inactive.
void PopupPanel::Show() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->GameUIclicks);
  gameObject().SetActive(true);
}

void PopupPanel::OnPress_Close() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
  gameObject().SetActive(false);
}

void PopupPanel::Reflect(engine::TypeBuilder<PopupPanel>& t) {
  t.Operation("Show", &PopupPanel::Show).Operation("OnPress_Close", &PopupPanel::OnPress_Close);
}
