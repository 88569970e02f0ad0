/*
 * Fills the message popup on its own object with the notice's texts, message before title; without
 * that popup nothing is shown.
 */
#include "ui/store_refused_notice.h"

#include "platform/scene/component_registry.h"
#include "ui/message_listner.h"

void StoreRefusedNotice::Show() {
  if (MessageListner* popup = gameObject().GetComponent<MessageListner>())
    popup->UpdateTxt(message, title);
}

void StoreRefusedNotice::Reflect(engine::TypeBuilder<StoreRefusedNotice>& t) {
  t.Field("title", &StoreRefusedNotice::title).Field("message", &StoreRefusedNotice::message);
}
