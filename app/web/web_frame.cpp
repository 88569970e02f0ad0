/*
 * Runs one browser frame, returning nothing while play goes on and an exit code once the game
 * finishes or its store fails.
 */
#include <iostream>

#include "app/game_app.h"

namespace app {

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
