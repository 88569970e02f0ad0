#pragma once

#include <memory>

#include "app/options.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/clip_library.h"
#include "platform/automation/pointer_script.h"
#include "platform/automation/script_runner.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_world.h"
#include "platform/render/graphics_quality.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/windowed_run.h"
#include "platform/sdk/haptics.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_system.h"
#include "scenes/art_cache.h"

namespace app {

// One run of the game: owns the store, the engine and every platform service, and drives the
// frame loop, windowed or headless. Members are declared so that whatever the engine's objects
// reach (audio, physics, the store) outlives the engine.
class GameApp {
 public:
  explicit GameApp(Options options);
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;
  ~GameApp();

  // Checks the script and the start scene; returns an exit code to stop with, or 0 to go on.
  int Prepare();
  // Runs until quit or the run-time limit; returns the exit code.
  int Run();

 private:
  void OpenWindow();
  void RegisterScriptCommands();
  void Screenshot(const std::filesystem::path& file);
  bool Finished() const;

  Options options_;
  std::unique_ptr<engine::PreferenceStore> store_;
  engine::Prefs::Binding prefsBinding_;
  std::unique_ptr<engine::AudioDevice> audio_;
  engine::ClipLibrary clips_;
  engine::Haptics haptics_;
  engine::Device device_;
  engine::Screen screen_;
  engine::GraphicsQuality quality_;
  engine::MeshCache meshes_;
  scenes::ArtCache art_;
  engine::PhysicsWorld physics_;
  engine::Engine engine_;
  engine::ScriptRunner script_{engine_};
  engine::Pointer pointer_;
  engine::PointerScript gestures_{engine_, pointer_};
  engine::UiSystem ui_{engine_, pointer_};
  std::unique_ptr<engine::WindowedRun> window_;
};

}  // namespace app
