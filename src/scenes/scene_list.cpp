/*
 * Lists the demo scene first, then five gameplay scenes named GamePlay1 to GamePlay5, whose shared
 * builder receives the zero-based index 0 to 4.
 */
#include "scenes/scene_list.h"

#include <string>

#include "scenes/demo_scene.h"
#include "scenes/gameplay_scene.h"

namespace scenes {

engine::SceneList MakeSceneList() {
  engine::SceneList list;
  list.Add("Demo", [](engine::Engine& engine) -> engine::Status {
    BuildDemo(engine);
    return {};
  });
  for (int i = 0; i < 5; ++i)
    list.Add("GamePlay" + std::to_string(i + 1), [i](engine::Engine& engine) -> engine::Status {
      BuildGameplay(engine, i);
      return {};
    });
  return list;
}

}  // namespace scenes
