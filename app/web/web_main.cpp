#include <iostream>
#include <memory>
#include <optional>
#include <variant>

#include "app/game_app.h"
#include "app/install_check.h"
#include "app/options.h"
#include "platform/audio/open_audio_device.h"
#include "platform/core/frame_timer.h"
#include "platform/web/browser_frames.h"

namespace {

// What the browser's frame callback drives: the run and its clock, for as long as the page
// lives.
struct Page {
  explicit Page(engine::SceneCatalog catalog) : scenes(std::move(catalog)) {}
  engine::SceneCatalog scenes;
  engine::ClipLibrary clips;
  std::unique_ptr<app::GameApp> game;
  engine::FrameTimer timer;
};

}  // namespace

// The page's program: the desktop's start (the same options, checks and store), then one frame
// per browser frame callback instead of the desktop's loop.
int main(int argc, char** argv) {
  const app::Parsed parsed = app::ParseCommandLine(argc, argv);
  if (const auto* exit = std::get_if<app::Exit>(&parsed)) return exit->code;
  if (!std::holds_alternative<app::Options>(parsed)) {
    std::cerr << "rimshot: the page runs the game only\n";
    return 2;
  }
  app::Options options = std::get<app::Options>(parsed);
  app::InstallCheck checked = app::CheckInstall();
  std::cerr << checked.faults;
  if (!checked.sound()) return 2;
  auto* page = new Page(std::move(*checked.scenes));
  page->clips.PrepareFirst();
  std::optional<engine::NativeWindow> window = app::GameApp::OpenWindow(options, [] {});
  page->game =
      std::make_unique<app::GameApp>(options, page->scenes, page->clips,
                                     engine::OpenAudioDeviceAsync(false).get(), std::move(window));
  if (const int code = page->game->Prepare()) return code;
  page->game->Start();
  engine::RunBrowserFrames([page] {
    if (const std::optional<int> code = page->game->Frame(page->timer.Lap())) {
      page->game.reset();
      std::cerr << "rimshot: the run ended (" << *code << ")\n";
      return false;
    }
    return true;
  });
}
