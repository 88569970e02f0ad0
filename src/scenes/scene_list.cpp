#include "scenes/scene_list.h"

#include "scenes/demo_scene.h"

namespace scenes {

engine::SceneList MakeSceneList() {
  engine::SceneList list;
  list.Add("Demo", BuildDemo);
  return list;
}

}  // namespace scenes
