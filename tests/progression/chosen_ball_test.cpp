/*
 * Checks that the ball chosen in the menu is the one the launcher hands the player, by comparing
 * textures.
 */
#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/store/prefs.h"
#include "progression/gun_selection_gun.h"
#include "shooting/shooter.h"
#include "support/game_world.h"

namespace {

// The ball the launcher rolls in wears the chosen ball's texture.
TEST(ChosenBall, TheLauncherShootsTheBallThePlayerChose) {
  // The first, a middle and the last ball; 7 and 19 would fail if the saved choice were ignored in
  // favour of ball 0.
  for (int chosen : {0, 7, 19}) {
    SCOPED_TRACE(chosen);
    GameWorld world;
    // Both choices are stored before the launcher is spawned, so they are in place whenever it
    // reads them.
    engine::Prefs::SetInt("LastSelectedVehicle", chosen);
    engine::Prefs::SetInt("lastselectedMode", 1);
    world.Spawn(R"({"include": ["gameplay/launcher.json"], "objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "scale": [40, 1, 40],
       "components": {"BoxCollider": {}}},
      {"use": "Launcher"}]})");
    world.SpawnHud();
    world.Run(1.0);
    Shooter& shooter = *world.engine.FindPath("Launcher")->GetComponent<Shooter>();
    ASSERT_TRUE(shooter.objBall());
    const auto* look = shooter.objBall()->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(look && look->material);
    EXPECT_EQ(look->material->mainTexture, GunSelection_Gun::TextureOf(chosen));
  }
}

}  // namespace
