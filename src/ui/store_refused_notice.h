#pragma once

#include <string>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// What the player is told when the store turns a write down (a full disk, another program
// holding the file): what was just paid or earned is not saved. It sits on the message popup
// it shows, in each scene where coins change hands; the run shows it when the store refuses.
class StoreRefusedNotice : public engine::Behaviour<StoreRefusedNotice> {
 public:
  static void Reflect(engine::TypeBuilder<StoreRefusedNotice>& t);

  std::string title;
  std::string message;

  // Opens the popup with the title and message.
  void Show();
};
