#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The generic message popup of the menu: a title, a body and Okay; it may close itself.
class MessageListner : public engine::Behaviour<MessageListner> {
 public:
  static void Reflect(engine::TypeBuilder<MessageListner>& t);

  engine::Ref<engine::Text> messageTxt;
  engine::Ref<engine::Text> HeaderTxt;

  // Shows the popup with `_str` as its body and `str` as its title.
  void UpdateTxt(const std::string& _str, const std::string& str);
  // Closes the popup 7 s from now unless it is closed before.
  void set_statuspanel();
  void off();
  void OnPress_Okay();
};
