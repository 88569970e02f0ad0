#include <gtest/gtest.h>

#include <string>

#include "gameplay/environment_manager.h"
#include "global/pref_keys.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_world.h"

using engine::Prefs;

namespace {

// What only one setting has: the hall's walls, the playground's grass, trees and fence, the
// rooftop's roof, towers and lit windows.
const char* const kSignatures[3][3] = {{"BackWall", "Stand", "Floodlight"},
                                       {"Grass", "Crown", "BackFence"},
                                       {"Roof", "Tower", "Windows"}};

// The active objects of that name in the loaded scene.
int Shown(const engine::Engine& engine, const std::string& name) {
  int count = 0;
  for (const auto& object : engine.objects())
    if (object->activeInHierarchy() && object->name() == name) ++count;
  return count;
}

const engine::GameObject* ShownObject(const engine::Engine& engine, const std::string& name) {
  for (const auto& object : engine.objects())
    if (object->activeInHierarchy() && object->name() == name) return object.get();
  return nullptr;
}

glm::vec4 Color(const engine::GameObject* object) {
  const auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
  return renderer && renderer->material ? renderer->material->baseColor : glm::vec4(-1.0f);
}

}  // namespace

// Every mode's gameplay scene builds the saved environment's setting, in the saved theme's
// colors, and none of the other settings.
TEST(Environment, EachGameplaySceneBuildsTheSettingOfTheSavedEnvironmentInTheTheme) {
  const char* scenes[] = {"GamePlay1", "GamePlay2", "GamePlay3", "GamePlay4", "GamePlay5"};
  for (const char* scene : scenes)
    for (int theme = 0; theme < 3; ++theme) {
      // The theme's accent, as its hall shows it on the side banners.
      glm::vec4 accent;
      {
        GameWorld world;
        Prefs::SetInt("SelectTheme", theme);
        world.engine.LoadScene(scene);
        world.Frames(2);
        accent = Color(ShownObject(world.engine, "Banner"));
      }
      for (int env = 0; env < 3; ++env) {
        SCOPED_TRACE(testing::Message() << scene << " theme " << theme << " environment " << env);
        GameWorld world;
        Prefs::SetInt("SelectTheme", theme);
        Prefs::SetInt("lastselectedEnv", env);
        world.engine.LoadScene(scene);
        world.Frames(2);
        for (int other = 0; other < 3; ++other)
          for (const char* name : kSignatures[other])
            EXPECT_EQ(Shown(world.engine, name) > 0, other == env) << name;
        if (env == 1) {
          EXPECT_EQ(Color(ShownObject(world.engine, "BackFenceRail")), accent);
          const auto* fence = ShownObject(world.engine, "BackFence");
          EXPECT_TRUE(fence && fence->GetComponent<engine::BoxCollider>()) << "balls bounce off it";
        }
        if (env == 2) {
          EXPECT_EQ(Color(ShownObject(world.engine, "ParapetCap")), accent);
        }
      }
    }
}
