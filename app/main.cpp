#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <variant>

#include "app/game_app.h"
#include "app/install_check.h"
#include "app/options.h"
#include "app/prefs_command.h"
#include "app/scene_check.h"
#include "platform/audio/open_audio_device.h"
#include "platform/core/allocator_tuning.h"

int main(int argc, char** argv) {
  engine::TuneAllocatorForFootprint();
  const app::Parsed parsed = app::ParseCommandLine(argc, argv);
  if (const auto* exit = std::get_if<app::Exit>(&parsed)) return exit->code;
  if (const auto* prefs = std::get_if<app::PrefsCommand>(&parsed))
    return app::RunPrefsCommand(*prefs);
  if (std::holds_alternative<app::CheckCommand>(parsed)) return app::RunCheckCommand();
  app::Options options = std::get<app::Options>(parsed);
  // A broken scene or configuration file is a broken install: found before anything runs or is
  // stored. The check runs on a thread of its own while the window opens here, hidden until the
  // check has passed: loading the GL driver takes as long as the check.
  std::future<app::InstallCheck> check = std::async(std::launch::async, app::CheckInstall);
  // The first scene's music is made on the worker pool meanwhile, the other clips once the
  // first frame is out; a headless run makes a clip only if something reads its samples.
  engine::ClipLibrary clips;
  if (!options.headless) clips.PrepareFirst();
  // The sound card opens on a thread of its own beside the window (an audio server may be slow to
  // answer); SDL's audio is started once its video has, since SDL starts one part at a time.
  std::future<std::unique_ptr<engine::AudioDevice>> audio;
  std::optional<engine::NativeWindow> window =
      app::GameApp::OpenWindow(options, [&audio] { audio = engine::OpenAudioDeviceAsync(false); });
  if (!audio.valid()) audio = engine::OpenAudioDeviceAsync(options.headless);
  std::unique_ptr<engine::AudioDevice> device = audio.get();
  const app::InstallCheck checked = check.get();
  std::cerr << checked.faults;
  if (!checked.sound()) return 2;
  app::GameApp game(options, *checked.scenes, clips, std::move(device), std::move(window));
  if (const int code = game.Prepare()) return code;
  return game.Run();
}
