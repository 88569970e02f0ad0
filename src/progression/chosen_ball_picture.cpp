/*
 * Puts the chosen ball's texture on the Image at each enabling and advances its spin every frame.
 */
#include "progression/chosen_ball_picture.h"

#include <cmath>

#include "global/constants.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/image.h"
#include "progression/gun_selection_gun.h"

void ChosenBallPicture::OnEnable() {
  if (auto* picture = gameObject().GetComponent<engine::Image>())
    picture->texture =
        GunSelection_Gun::TextureOf(Constants::Getprefs(Constants::LastSelectedVehicle));
}

void ChosenBallPicture::OnFrame() {
  auto* picture = gameObject().GetComponent<engine::Image>();
  if (!picture || turnsPerSecond == 0) return;
  // The remainder drops whole turns, so the value stays small and precise however long it runs:
  // 0.95 plus 0.10 becomes 0.05.
  picture->spin =
      std::fmod(picture->spin + turnsPerSecond * engine().time().unscaledDeltaTime, 1.0f);
}

void ChosenBallPicture::Reflect(engine::TypeBuilder<ChosenBallPicture>& t) {
  t.Field("turnsPerSecond", &ChosenBallPicture::turnsPerSecond);
}
