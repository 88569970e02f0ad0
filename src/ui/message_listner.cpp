/*
 * Shows a message popup and hides it again by Okay or by a timer; both ways out cancel what is
 * left of the timer.
 */
#include "ui/message_listner.h"

#include "platform/scene/component_registry.h"
#include "ui/sounds_manager.h"

namespace {
// Shared by Invoke and CancelInvoke, since the cancel finds the timer by this name.
constexpr char kOff[] = "off";
}  // namespace

void MessageListner::UpdateTxt(const std::string& _str, const std::string& str) {
  gameObject().SetActive(true);
  if (messageTxt) messageTxt->text = _str;
  if (HeaderTxt) HeaderTxt->text = str;
}

void MessageListner::set_statuspanel() {
  Invoke(kOff, 7, [this] { off(); });
}

void MessageListner::off() {
  gameObject().SetActive(false);
  CancelInvoke(kOff);
}

void MessageListner::OnPress_Okay() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
  gameObject().SetActive(false);
  // A timer left running could close a later message early: Okay at 5 s and a new message at 6 s
  // would leave that one a single second.
  CancelInvoke(kOff);
}

void MessageListner::Reflect(engine::TypeBuilder<MessageListner>& t) {
  t.Field("messageTxt", &MessageListner::messageTxt)
      .Field("HeaderTxt", &MessageListner::HeaderTxt)
      .Operation("set_statuspanel", &MessageListner::set_statuspanel)
      .Operation("off", &MessageListner::off)
      .Operation("OnPress_Okay", &MessageListner::OnPress_Okay);
}
