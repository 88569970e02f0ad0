#include "scenes/game_runtime.h"

#include <cassert>

#include "global/required_services.h"
#include "platform/core/log.h"
#include "scenes/scene_list.h"

namespace scenes {

GameRuntime::GameRuntime(std::unique_ptr<engine::AudioDevice> audio, engine::ClipLibrary& clips,
                         const engine::DeviceSettings& deviceSettings)
    : audioDevice(std::move(audio)), device(deviceSettings), engine(MakeSceneList()) {
  engine.Provide<engine::Screen>(screen);
  engine.Provide<engine::AudioDevice>(*audioDevice);
  engine.Provide<engine::ClipLibrary>(clips);
  engine.Provide<engine::Haptics>(haptics);
  engine.Provide<engine::Device>(device);
  engine.Provide<engine::GraphicsQuality>(quality);
  engine.Provide<engine::MeshCache>(meshes);
  engine.Provide<ArtCache>(art);
  engine.Provide<engine::PhysicsWorld>(physics);
  engine.Provide<engine::Pointer>(pointer);
  engine.Provide<engine::PointerScript>(gestures);
  engine.Provide<engine::UiSystem>(ui);
  // Scripted input is fed before the pointer settles its frame; the UI reads the settled one.
  engine.AddSystem(script);
  engine.AddSystem(gestures);
  engine.AddSystem(pointer);
  engine.AddSystem(ui);
  engine.AddSystem(physics);
  gestures.SetPressResolver(
      [this](std::string_view path, std::string& whyNot) { return ui.PressPoint(path, whyNot); });
  RegisterScriptCommands();
  // Components count on these from here on; a missing one is a wiring mistake above.
  if (const engine::Status services = CheckRequiredServices(engine); !services) {
    engine::Log::Error(services.error());
    assert(!"GameRuntime provides every required service");
  }
}

void GameRuntime::Step(float dt) {
  engine.Step(dt);
  audioDevice->Tick(dt);
}

void GameRuntime::RegisterScriptCommands() {
  using Args = engine::ScriptRunner::Args;
  gestures.RegisterCommands(script);
  auto none = [](const Args& a) { return engine::ExpectCount(a, 0); };
  script.Register({"pause", "pause", none, [this](const Args&) { engine.SendAppPause(true); }});
  script.Register({"resume", "resume", none, [this](const Args&) { engine.SendAppPause(false); }});
  script.Register({"quit", "quit", none, [this](const Args&) { engine.RequestQuit(); }});
  script.Register(
      {"clock", "clock +SECONDS",
       [](const Args& a) -> std::optional<std::string> {
         if (auto error = engine::ExpectCount(a, 1)) return error;
         if (a[0].empty() || a[0][0] != '+' || !engine::ParseNumber(a[0].substr(1)))
           return "expected +SECONDS";
         return std::nullopt;
       },
       [this](const Args& a) { device.clock().Advance(*engine::ParseNumber(a[0].substr(1))); }});
  script.Register({"network", "network on|off",
                   [](const Args& a) -> std::optional<std::string> {
                     if (auto error = engine::ExpectCount(a, 1)) return error;
                     if (a[0] != "on" && a[0] != "off") return "expected on or off";
                     return std::nullopt;
                   },
                   [this](const Args& a) {
                     device.OverrideReachability(a[0] == "on"
                                                     ? engine::Reachability::LocalAreaNetwork
                                                     : engine::Reachability::NotReachable);
                   }});
}

}  // namespace scenes
