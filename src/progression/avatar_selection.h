#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The avatar panel: the player's profile picture, saved as "SelectAvatar". Its choices show
// the painted portraits; its profile carries a ChosenAvatar, so a pick saved in an earlier run
// is shown again.
class AvatarSelection : public engine::Behaviour<AvatarSelection> {
 public:
  static void Reflect(engine::TypeBuilder<AvatarSelection>& t);

  engine::Ref<engine::Image> ProfileAvatar;
  std::vector<engine::Ref<engine::Image>> Avatars;

  void OnCreate() override;
  // Saves `val` and shows that picture in ProfileAvatar.
  void SelectAvatar(int val);
  // Opens the panel over the one shown.
  void Open();
  void Onpressclose();
};
