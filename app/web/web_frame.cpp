#include <iostream>

#include "app/game_app.h"
#include "tools/autoplayer.h"
#include "tools/monkey.h"

namespace app {

void GameApp::WebStart() {
  if (options_.autoplay) runtime_.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
  if (options_.monkey) monkey_ = std::make_unique<Monkey>(runtime_.engine, *options_.monkey);
  if (options_.scene.empty()) {
    runtime_.engine.LoadScene(size_t{0});
  } else {
    runtime_.engine.LoadScene(options_.scene);
  }
}

std::optional<int> GameApp::WebFrame(float dt) {
  if (Finished()) {
    runtime_.engine.RequestQuit();
    return 0;
  }
  runtime_.Step(dt);
  if (const engine::Status kept = storeWatch_->AfterFrame(); !kept) {
    std::cerr << "rimshot: " << kept.error() << "\n";
    runtime_.engine.RequestQuit();
    return kStoreUnusable;
  }
  return std::nullopt;
}

}  // namespace app
