#pragma once

#include <memory>

#include "app/options.h"
#include "platform/automation/pointer_script.h"
#include "platform/automation/script_runner.h"
#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/input/pointer.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"

namespace app {

// One run of the game: owns the store, the engine and every platform service, and drives the
// frame loop, windowed or headless.
class GameApp {
 public:
  explicit GameApp(Options options);
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Checks the script and the start scene; returns an exit code to stop with, or 0 to go on.
  int Prepare();
  // Runs until quit or the run-time limit; returns the exit code.
  int Run();

 private:
  void RegisterScriptCommands();
  bool Finished() const;

  Options options_;
  std::unique_ptr<engine::PreferenceStore> store_;
  engine::Prefs::Binding prefsBinding_;
  engine::Screen screen_;
  engine::Engine engine_;
  engine::ScriptRunner script_{engine_};
  engine::Pointer pointer_;
  engine::PointerScript gestures_{engine_, pointer_};
};

}  // namespace app
