#include "app/game_app.h"

#include <iostream>
#include <optional>

#include "packaging/icon_painter.h"
#include "platform/automation/script_file.h"
#include "platform/core/allocator_tuning.h"
#include "platform/core/frame_timer.h"
#include "platform/core/log.h"
#include "platform/core/threads.h"
#include "platform/device/stop_signals.h"
#include "tools/autoplayer.h"
#include "tools/monkey.h"

namespace app {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// The window's icon, painted as the installed ones are: large enough for a dock or a switcher,
// which scale it down, and quick to paint beside the window's start.
constexpr int kWindowIconSize = 128;

void NoWindow(Options& options, const std::exception& e) {
  std::cerr << "rimshot: no window (" << e.what() << "): running headless\n";
  options.headless = true;
}

engine::DeviceSettings DeviceFrom(const Options& o) {
  engine::DeviceSettings settings;
  settings.windowed = !o.headless;
  settings.memoryMb = o.memoryMb;
  settings.offline = o.offline;
  return settings;
}
}  // namespace

GameApp::GameApp(Options options, const engine::SceneCatalog& scenes, engine::ClipLibrary& clips,
                 std::unique_ptr<engine::AudioDevice> audio,
                 std::optional<engine::NativeWindow> window)
    : options_(std::move(options)),
      runtime_(std::move(audio), clips, scenes, DeviceFrom(options_)),
      nativeWindow_(std::move(window)) {
  // A monkey's run is replayed from its command line: its SEED stands in for a missing --seed.
  const std::optional<uint64_t> seed = options_.seed ? options_.seed : options_.monkey;
  if (seed) runtime_.engine.random().Seed(*seed);
  // The --ads text was checked with the command line.
  if (const engine::Status ads = runtime_.ConfigureAds(options_.ads, seed.value_or(0)); !ads)
    engine::Log::Error(ads.error());
  runtime_.screen.width = options_.width;
  runtime_.screen.height = options_.height;
  runtime_.script.Register(
      {"screenshot", "screenshot FILE",
       [](const engine::ScriptRunner::Args& a) { return engine::ExpectCount(a, 1); },
       [this](const engine::ScriptRunner::Args& a) { Screenshot(a[0]); }});
}

GameApp::~GameApp() {
  if (!window_) return;
  window_->renderer().RemoveOverlay(runtime_.ui);
  window_->renderer().RemoveOverlay(runtime_.sdkScreen);
}

std::optional<engine::NativeWindow> GameApp::OpenWindow(Options& options,
                                                        const std::function<void()>& videoStarted) {
  if (options.headless) return std::nullopt;
  engine::WindowOptions w;
  w.width = options.width;
  w.height = options.height;
  w.fullScreen = options.fullScreen;
  w.iconSize = kWindowIconSize;
  w.iconRgba = packaging::PaintIcon(kWindowIconSize);
  try {
    return engine::NativeWindow(w, videoStarted);
  } catch (const std::exception& e) {
    NoWindow(options, e);
    return std::nullopt;
  }
}

void GameApp::AttachWindow() {
  if (!nativeWindow_) return;
  try {
    window_ = std::make_unique<engine::WindowedRun>(runtime_.engine, runtime_.screen,
                                                    runtime_.pointer, std::move(*nativeWindow_));
    window_->renderer().AddOverlay(runtime_.ui);
    window_->renderer().AddOverlay(runtime_.sdkScreen);
  } catch (const std::exception& e) {
    NoWindow(options_, e);
  }
  nativeWindow_.reset();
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
    const engine::Result<std::string> text = engine::ReadScriptFile(options_.script);
    if (!text) {
      std::cerr << "rimshot: " << text.error() << "\n";
      return 2;
    }
    if (const engine::Status loaded = runtime_.script.Load(*text, options_.script.string());
        !loaded) {
      std::cerr << "rimshot: " << loaded.error() << "\n";
      return 2;
    }
  }
  if (!options_.scene.empty() && !runtime_.engine.scenes().IndexOf(options_.scene)) {
    std::cerr << "rimshot: unknown scene \"" << options_.scene << "\"; scenes are:";
    for (size_t i = 0; i < runtime_.engine.scenes().size(); ++i)
      std::cerr << " " << runtime_.engine.scenes().at(i).name;
    std::cerr << "\n";
    return 2;
  }
  // Only a run that will go ahead may make the data folder, touch the player's file or show
  // its window. The store opens, checking its file through, on a thread of its own while the
  // window gets its renderer.
  engine::Result<engine::FolderLock> lock = engine::FolderLock::Take(options_.dataDir);
  if (!lock) {
    std::cerr << "rimshot: " << lock.error() << "\n";
    return kStoreUnusable;
  }
  folderLock_.emplace(std::move(*lock));
  std::unique_ptr<engine::PreferenceStore> store;
  std::string failure;
  engine::Alongside(
      [&store, &failure, file = options_.dataDir / "prefs.sqlite3"] {
        engine::Result<std::unique_ptr<engine::PreferenceStore>> opened =
            engine::PreferenceStore::Open(file);
        if (opened) {
          store = std::move(*opened);
        } else {
          failure = opened.error();
        }
      },
      [this] { AttachWindow(); });
  if (!store) {
    // Playing on without the player's saved state would be worse than not starting.
    std::cerr << "rimshot: " << failure << "\n";
    return kStoreUnusable;
  }
  store_ = std::move(store);
  prefsBinding_.emplace(*store_);
  storeWatch_.emplace(*store_, runtime_.engine);
  runtime_.KeepConsentIn(options_.dataDir / "consent.txt");
  if (window_) {
    windowMemory_.emplace(window_->window(), options_);
    window_->window().Show();
  }
  return 0;
}

bool GameApp::Finished() const {
  if (runtime_.engine.hasQuit()) return true;
  return options_.maxSeconds && runtime_.engine.time().unscaledTime >= *options_.maxSeconds - 1e-9;
}

void GameApp::Start() {
  shots_.assign(options_.screenshots.begin(), options_.screenshots.end());
  if (options_.autoplay) runtime_.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
  if (options_.monkey) monkey_ = std::make_unique<Monkey>(runtime_.engine, *options_.monkey);
  if (options_.scene.empty()) {
    runtime_.engine.LoadScene(size_t{0});
  } else {
    runtime_.engine.LoadScene(options_.scene);
  }
}

std::optional<int> GameApp::Frame(float dt) {
  if (Finished()) return Finish();
  // Screenshots due by the end of this frame are queued during it and taken once it is drawn.
  const double frameEnd = runtime_.engine.time().unscaledTime + dt;
  for (auto it = shots_.begin(); it != shots_.end();) {
    if (it->first <= frameEnd + 1e-9) {
      Screenshot(it->second);
      it = shots_.erase(it);
    } else {
      ++it;
    }
  }
  runtime_.Step(dt);
  if (windowMemory_) windowMemory_->AfterFrame();
  if (const engine::Status kept = storeWatch_->AfterFrame(); !kept) {
    std::cerr << "rimshot: " << kept.error() << "\n";
    runtime_.engine.RequestQuit();
    return kStoreUnusable;
  }
  // Once the first frame is out: the clips the first scene did not need (made aside where there
  // are threads; without them each is made when first played, not all in one long frame), and
  // the allocator as the rest of the run has it.
  if (!firstFrameOut_ && (!window_ || window_->renderer().framesDrawn() > 0)) {
    if (window_ && engine::kHasThreads) runtime_.engine.Service<engine::ClipLibrary>()->Prepare();
    engine::SettleAllocator();
    firstFrameOut_ = true;
  }
  return std::nullopt;
}

int GameApp::Finish() {
  if (windowMemory_) windowMemory_->Keep();
  runtime_.engine.RequestQuit();
  // The quit's own saves, or a refusal not yet tried again: a run whose store still turns
  // writes down does not end as one that kept everything.
  if (!store_->refusal().empty() && !store_->TryWriting()) {
    std::cerr << "rimshot: Preference store " << store_->path().string() << " refuses writes ("
              << store_->refusal() << "); what the run wrote last is not saved\n";
    return kStoreUnusable;
  }
  return 0;
}

int GameApp::Run() {
  Start();
  // Asked to stop, the run ends like a finished one: the game quits, the store closes, exit 0.
  const engine::StopSignals stop;
  engine::FrameTimer timer;
  for (;;) {
    if (Finished()) return Finish();
    if (const char* signal = stop.received()) {
      engine::Log::Info(std::string("Stopping on ") + signal);
      return Finish();
    }
    if (const std::optional<int> code = Frame(window_ ? timer.Lap() : kHeadlessFrame)) return *code;
  }
}

}  // namespace app
