#include "progression/chosen_avatar.h"

#include "global/constants.h"
#include "platform/ui/image.h"
#include "progression/avatar_pictures.h"

void ChosenAvatar::OnEnable() {
  Show();
}

void ChosenAvatar::Show() {
  auto* picture = gameObject().GetComponent<engine::Image>();
  if (!picture) return;
  // A pick the pictures do not cover (an older store's) shows the first.
  auto texture = AvatarPictures::Get(Constants::Getprefs(Constants::SelectAvatar));
  picture->texture = texture ? texture : AvatarPictures::Get(0);
}

void ChosenAvatar::ShowEverywhere(engine::Engine& engine) {
  for (const auto& object : engine.objects())
    for (ChosenAvatar* shown : object->GetComponents<ChosenAvatar>()) shown->Show();
}
