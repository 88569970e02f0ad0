#include "scenes/game_runtime.h"

#include <cassert>
#include <cmath>

#include "global/required_services.h"
#include "platform/core/log.h"
#include "scenes/component_types.h"
#include "scenes/game_points.h"

namespace scenes {

GameRuntime::GameRuntime(std::unique_ptr<engine::AudioDevice> audio, engine::ClipLibrary& clips,
                         const engine::SceneCatalog& scenes,
                         const engine::DeviceSettings& deviceSettings)
    : audioDevice(std::move(audio)),
      device(deviceSettings),
      registry(MakeComponentRegistry()),
      assets(meshes, textures, &clips),
      engine(scenes.MakeSceneList(registry, assets)) {
  engine.Provide<engine::Screen>(screen);
  engine.Provide<engine::AudioDevice>(*audioDevice);
  engine.Provide<engine::ClipLibrary>(clips);
  engine.Provide<engine::Haptics>(haptics);
  engine.Provide<engine::Analytics>(analytics);
  engine.Provide<engine::Device>(device);
  engine.Provide<engine::GraphicsQuality>(quality);
  engine.Provide<engine::RenderResolution>(resolution);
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
  gestures.SetPressResolver([this](std::string_view path) { return ui.PressPoint(path); });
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
       [](const Args& a) -> engine::Status {
         if (engine::Status counted = engine::ExpectCount(a, 1); !counted) return counted;
         // The command moves the clock on; the sign is there to say so. (-1 stands for a
         // missing number.)
         const double seconds =
             a[0].starts_with('+') ? engine::ParseNumber(a[0].substr(1)).value_or(-1) : -1;
         if (std::signbit(seconds)) return engine::Fail("expected +SECONDS, 0 or more");
         if (seconds > engine::Clock::kMaxMoveSeconds)
           return engine::Fail("moves the clock beyond " + engine::DateTime::MaxValue().ToString());
         return {};
       },
       [this](const Args& a) { device.clock().Advance(*engine::ParseNumber(a[0].substr(1))); }});
  script.Register({"network", "network on|off",
                   [](const Args& a) -> engine::Status {
                     if (engine::Status counted = engine::ExpectCount(a, 1); !counted)
                       return counted;
                     if (a[0] != "on" && a[0] != "off") return engine::Fail("expected on or off");
                     return {};
                   },
                   [this](const Args& a) {
                     device.OverrideReachability(a[0] == "on"
                                                     ? engine::Reachability::LocalAreaNetwork
                                                     : engine::Reachability::NotReachable);
                   }});
  script.Register({"dump", "dump FILE", [](const Args& a) { return engine::ExpectCount(a, 1); },
                   [this](const Args& a) {
                     const glm::vec2 size(static_cast<float>(screen.width),
                                          static_cast<float>(screen.height));
                     if (engine::Status written =
                             engine::WriteScreenDump(a[0], engine, size, GamePoints(engine));
                         !written)
                       engine::Log::Error("dump: " + written.error());
                   }});
}

}  // namespace scenes
