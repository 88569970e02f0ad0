#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/exit_codes.h"
#include "app/options.h"
#include "app/window_memory.h"
#include "platform/audio/clip_library.h"
#include "platform/render/windowed_run.h"
#include "platform/store/folder_lock.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "ui/store_watch.h"

class Monkey;

namespace app {

// One run of the program: the store, the game's runtime and, unless headless, the window;
// drives the frame loop.
class GameApp {
 public:
  // `window` is the run's window, opened beforehand by OpenWindow; none for a headless run.
  GameApp(Options options, const engine::SceneCatalog& scenes, engine::ClipLibrary& clips,
          std::unique_ptr<engine::AudioDevice> audio, std::optional<engine::NativeWindow> window);
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;
  ~GameApp();

  // Opens the window a run without --headless draws in, hidden until the run shows it; where
  // none can open, says so and makes the run headless.
  // `videoStarted` as for NativeWindow.
  static std::optional<engine::NativeWindow> OpenWindow(Options& options,
                                                        const std::function<void()>& videoStarted);
  // Checks the script and the start scene, then takes the data folder (refused while another
  // game or prefs command holds it), opens the store and shows the window; returns an exit code
  // to stop with (2 a bad script or scene, kStoreUnusable), or 0 to go on. Nothing
  // may run before it has returned 0.
  int Prepare();
  // Runs until quit or the run-time limit; returns the exit code: 0, or kStoreUnusable when the
  // store turns writes down and a write tried again a little later is turned down too.
  int Run();
  // What every run does before its frames: the built-in players it was asked for, and its first
  // scene. Run begins with it; the web page calls it once (app/web/).
  void Start();
  // One frame, `dt` seconds on, as Run's loop and the browser's frame callback (app/web/) both
  // step: the screenshots due, the step, the store's check, what waits for the first frame.
  // Once the run is over, its end (Finish) and the exit code; nothing while it goes on.
  std::optional<int> Frame(float dt);

 private:
  // Gives the window opened beforehand its renderer, still hidden.
  void AttachWindow();
  void Screenshot(const std::filesystem::path& file);
  bool Finished() const;
  // The run's end: the window's size kept, the game quit, the store's last word. The exit code.
  int Finish();

  Options options_;
  // Held from before the store opens until after it has closed.
  std::optional<engine::FolderLock> folderLock_;
  // Declared before the runtime, so the game's objects can still write as they are destroyed.
  std::unique_ptr<engine::PreferenceStore> store_;
  std::optional<engine::Prefs::Binding> prefsBinding_;
  std::optional<StoreWatch> storeWatch_;
  scenes::GameRuntime runtime_;
  std::optional<engine::NativeWindow> nativeWindow_;
  std::unique_ptr<engine::WindowedRun> window_;
  std::optional<WindowMemory> windowMemory_;
  // Leaves the engine's frame before the engine goes.
  std::unique_ptr<Monkey> monkey_;
  // The screenshots still to take, by run time.
  std::vector<std::pair<double, std::filesystem::path>> shots_;
  bool firstFrameOut_ = false;
};

}  // namespace app
