#include "app/game_app.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "gameplay/autoplayer.h"
#include "platform/audio/open_audio_device.h"
#include "platform/core/log.h"
#include "scenes/scene_list.h"

namespace app {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;

engine::DeviceSettings DeviceFrom(const Options& o) {
  engine::DeviceSettings settings;
  settings.windowed = !o.headless;
  settings.memoryMb = o.memoryMb;
  settings.offline = o.offline;
  return settings;
}
}  // namespace

GameApp::GameApp(Options options)
    : options_(std::move(options)),
      store_(engine::PreferenceStore::Open(options_.dataDir / "prefs.sqlite3")),
      prefsBinding_(*store_),
      audio_(engine::OpenAudioDevice(options_.headless)),
      device_(DeviceFrom(options_)),
      engine_(scenes::MakeSceneList()) {
  if (options_.seed) engine_.random().Seed(*options_.seed);
  screen_.width = options_.width;
  screen_.height = options_.height;
  engine_.Provide<engine::Screen>(screen_);
  engine_.Provide<engine::AudioDevice>(*audio_);
  engine_.Provide<engine::ClipLibrary>(clips_);
  engine_.Provide<engine::Haptics>(haptics_);
  engine_.Provide<engine::Device>(device_);
  engine_.Provide<engine::GraphicsQuality>(quality_);
  engine_.Provide<engine::MeshCache>(meshes_);
  engine_.Provide<scenes::ArtCache>(art_);
  engine_.Provide<engine::PhysicsWorld>(physics_);
  engine_.Provide<engine::Pointer>(pointer_);
  engine_.Provide<engine::PointerScript>(gestures_);
  engine_.Provide<engine::UiSystem>(ui_);
  // Order matters: scripted and window input is fed before the pointer settles its frame, and
  // the UI reads the settled pointer.
  engine_.AddSystem(script_);
  if (!options_.headless) OpenWindow();
  engine_.AddSystem(gestures_);
  engine_.AddSystem(pointer_);
  engine_.AddSystem(ui_);
  engine_.AddSystem(physics_);
  gestures_.SetPressResolver(
      [this](std::string_view path, std::string& whyNot) { return ui_.PressPoint(path, whyNot); });
  RegisterScriptCommands();
}

GameApp::~GameApp() {
  if (window_) window_->renderer().RemoveOverlay(ui_);
}

void GameApp::OpenWindow() {
  engine::WindowOptions w;
  w.width = options_.width;
  w.height = options_.height;
  w.fullScreen = options_.fullScreen;
  try {
    window_ = std::make_unique<engine::WindowedRun>(engine_, screen_, pointer_, w);
    window_->renderer().AddOverlay(ui_);
  } catch (const std::exception& e) {
    std::cerr << "rimshot: no window (" << e.what() << "): running headless\n";
    options_.headless = true;
  }
}

void GameApp::RegisterScriptCommands() {
  using Args = engine::ScriptRunner::Args;
  gestures_.RegisterCommands(script_);
  auto none = [](const Args& a) { return engine::ExpectCount(a, 0); };
  script_.Register({"pause", "pause", none, [this](const Args&) { engine_.SendAppPause(true); }});
  script_.Register(
      {"resume", "resume", none, [this](const Args&) { engine_.SendAppPause(false); }});
  script_.Register({"quit", "quit", none, [this](const Args&) { engine_.RequestQuit(); }});
  script_.Register(
      {"clock", "clock +SECONDS",
       [](const Args& a) -> std::optional<std::string> {
         if (auto error = engine::ExpectCount(a, 1)) return error;
         if (a[0].empty() || a[0][0] != '+' || !engine::ParseNumber(a[0].substr(1)))
           return "expected +SECONDS";
         return std::nullopt;
       },
       [this](const Args& a) { device_.clock().Advance(*engine::ParseNumber(a[0].substr(1))); }});
  script_.Register({"network", "network on|off",
                    [](const Args& a) -> std::optional<std::string> {
                      if (auto error = engine::ExpectCount(a, 1)) return error;
                      if (a[0] != "on" && a[0] != "off") return "expected on or off";
                      return std::nullopt;
                    },
                    [this](const Args& a) {
                      device_.OverrideReachability(a[0] == "on"
                                                       ? engine::Reachability::LocalAreaNetwork
                                                       : engine::Reachability::NotReachable);
                    }});
  script_.Register({"screenshot", "screenshot FILE",
                    [](const Args& a) { return engine::ExpectCount(a, 1); },
                    [this](const Args& a) { Screenshot(a[0]); }});
}

void GameApp::Screenshot(const std::filesystem::path& file) {
  if (!window_) {
    engine::Log::Info("screenshot " + file.string() + ": headless runs draw nothing");
    return;
  }
  window_->renderer().SaveScreenshot(file);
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
  if (options_.autoplay) engine_.CreateObject("Autoplayer").AddComponent<Autoplayer>();
  if (options_.scene.empty()) {
    engine_.LoadScene(size_t{0});
  } else {
    engine_.LoadScene(options_.scene);
  }
  auto shots = options_.screenshots;
  uint64_t last = SDL_GetPerformanceCounter();
  while (!Finished()) {
    float dt = kHeadlessFrame;
    if (window_) {
      const uint64_t now = SDL_GetPerformanceCounter();
      dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
      last = now;
    }
    // Screenshots due by the end of this frame are queued during it and taken once it is drawn.
    const double frameEnd = engine_.time().unscaledTime + dt;
    for (auto it = shots.begin(); it != shots.end();) {
      if (it->first <= frameEnd + 1e-9) {
        Screenshot(it->second);
        it = shots.erase(it);
      } else {
        ++it;
      }
    }
    engine_.Step(dt);
    audio_->Tick(dt);
  }
  engine_.RequestQuit();
  return 0;
}

}  // namespace app
