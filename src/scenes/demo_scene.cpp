#include "scenes/demo_scene.h"

namespace scenes {

void BuildDemo(engine::Engine& engine) { engine.CreateObject("Demo"); }

}  // namespace scenes
