#include "progression/chosen_ball_look.h"

#include <memory>

#include "global/constants.h"
#include "platform/render/mesh_renderer.h"
#include "progression/gun_selection_gun.h"

void ChosenBallLook::OnCreate() {
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->material) return;
  // Copies of the ball share one material with the prefab; a copy of it keeps the other
  // objects that name it as they are.
  auto material = std::make_shared<engine::Material>(*renderer->material);
  material->SetMainTexture(
      GunSelection_Gun::TextureOf(Constants::Getprefs(Constants::LastSelectedVehicle)));
  renderer->material = std::move(material);
}
