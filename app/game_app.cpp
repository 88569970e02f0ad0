#include "app/game_app.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/log.h"
#include "scenes/scene_list.h"

namespace app {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
}  // namespace

GameApp::GameApp(Options options)
    : options_(std::move(options)),
      store_(engine::PreferenceStore::Open(options_.dataDir / "prefs.sqlite3")),
      prefsBinding_(*store_),
      engine_(scenes::MakeSceneList()) {
  if (options_.seed) engine_.random().Seed(*options_.seed);
  engine_.Provide<engine::Screen>(screen_);
  // Order matters: scripted input is fed before the pointer settles its frame.
  engine_.AddSystem(script_);
  engine_.AddSystem(gestures_);
  engine_.AddSystem(pointer_);
  engine_.Provide<engine::Pointer>(pointer_);
  RegisterScriptCommands();
}

void GameApp::RegisterScriptCommands() {
  gestures_.RegisterCommands(script_);
  auto none = [](const engine::ScriptRunner::Args& a) { return engine::ExpectCount(a, 0); };
  script_.Register({"pause", "pause", none, [this](const auto&) { engine_.SendAppPause(true); }});
  script_.Register({"resume", "resume", none, [this](const auto&) { engine_.SendAppPause(false); }});
  script_.Register({"quit", "quit", none, [this](const auto&) { engine_.RequestQuit(); }});
}

int GameApp::Prepare() {
  if (!options_.script.empty()) {
    std::ifstream in(options_.script);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      std::cerr << "rimshot: cannot read script " << options_.script << "\n";
      return 2;
    }
    if (auto error = script_.Load(text.str(), options_.script.string())) {
      std::cerr << "rimshot: " << *error << "\n";
      return 2;
    }
  }
  if (!options_.scene.empty() && !engine_.scenes().IndexOf(options_.scene)) {
    std::cerr << "rimshot: unknown scene \"" << options_.scene << "\"; scenes are:";
    for (size_t i = 0; i < engine_.scenes().size(); ++i)
      std::cerr << " " << engine_.scenes().at(i).name;
    std::cerr << "\n";
    return 2;
  }
  return 0;
}

bool GameApp::Finished() const {
  if (engine_.hasQuit()) return true;
  return options_.maxSeconds > 0 && engine_.time().unscaledTime >= options_.maxSeconds - 1e-9;
}

int GameApp::Run() {
  if (options_.scene.empty()) {
    engine_.LoadScene(size_t{0});
  } else {
    engine_.LoadScene(options_.scene);
  }
  while (!Finished()) engine_.Step(kHeadlessFrame);
  engine_.RequestQuit();
  return 0;
}

}  // namespace app
