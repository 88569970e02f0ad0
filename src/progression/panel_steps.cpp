/*
 * Display steps for the selection panels that put up with missing parts: an empty reference is
 * skipped and a bad index yields an empty one, so callers need no tests of their own. ShowOnly is
 * made of At and Show, and Message without a popup passes the menu's to the other.
 */
#include "progression/panel_steps.h"

#include "ui/message_listner.h"
#include "ui/sounds_manager.h"
#include "ui/ui_manager.h"

namespace panel {

void Click() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

engine::Ref<engine::GameObject> At(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                   int index) {
  // Tested while still signed: -1 cast to size_t would become a huge index.
  if (index < 0 || index >= static_cast<int>(objects.size())) return {};
  return objects[static_cast<size_t>(index)];
}

void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& objects, int index) {
  // Hiding comes first, so an object listed twice still ends up shown.
  for (const auto& object : objects) Show(object, false);
  Show(At(objects, index), true);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void Message(const std::string& message, const std::string& title, bool timed) {
  Message(UIManager::Instance().MessagePopup, message, title, timed);
}

void Message(const engine::Ref<engine::GameObject>& popup, const std::string& message,
             const std::string& title, bool timed) {
  if (!popup) return;
  popup->SetActive(true);
  if (MessageListner* listener = popup->GetComponent<MessageListner>()) {
    listener->UpdateTxt(message, title);
    if (timed) listener->set_statuspanel();
  }
}

}  // namespace panel
