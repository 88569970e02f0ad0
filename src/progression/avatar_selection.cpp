/*
 * Fills the avatar panel's pictures with portraits by position and turns a pick into a saved index
 * that the profile then shows. The portraits are set once in OnCreate, and SelectAvatar later
 * copies one of those pictures.
 */
#include "progression/avatar_selection.h"

#include "global/constants.h"
#include "platform/scene/component_registry.h"
#include "progression/avatar_pictures.h"
#include "progression/chosen_avatar.h"
#include "progression/panel_steps.h"

void AvatarSelection::OnCreate() {
  // A picture's place in Avatars is also its portrait number, so a seventh picture, index 6, gets
  // a null texture.
  for (int i = 0; i < static_cast<int>(Avatars.size()); ++i)
    if (const auto& picture = Avatars[static_cast<size_t>(i)])
      picture->texture = AvatarPictures::Get(i);
}

void AvatarSelection::SelectAvatar(int val) {
  Constants::SetPref(Constants::SelectAvatar, val);
  const int shown = Constants::Getprefs(Constants::SelectAvatar);
  // An index outside Avatars stays saved, but no picture changes.
  if (!ProfileAvatar || shown < 0 || shown >= static_cast<int>(Avatars.size())) return;
  const engine::Ref<engine::Image>& picture = Avatars[static_cast<size_t>(shown)];
  if (!picture) return;
  // ChosenAvatar sets only the texture, so the outline and colours are copied here.
  ProfileAvatar->shape = picture->shape;
  ProfileAvatar->color = picture->color;
  ProfileAvatar->gradientBottom = picture->gradientBottom;
  ProfileAvatar->texture = picture->texture;
  // The profile shown elsewhere (the ball panel's badge under this popup) follows the pick.
  ChosenAvatar::ShowEverywhere(engine());
}

void AvatarSelection::Open() {
  panel::Click();
  gameObject().SetActive(true);
}

void AvatarSelection::Onpressclose() {
  gameObject().SetActive(false);
}

void AvatarSelection::Reflect(engine::TypeBuilder<AvatarSelection>& t) {
  t.Field("ProfileAvatar", &AvatarSelection::ProfileAvatar)
      .Field("Avatars", &AvatarSelection::Avatars)
      .Operation("SelectAvatar", &AvatarSelection::SelectAvatar)
      .Operation("Open", &AvatarSelection::Open)
      .Operation("Onpressclose", &AvatarSelection::Onpressclose);
}
