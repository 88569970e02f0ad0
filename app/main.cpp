#include <future>
#include <iostream>
#include <memory>
#include <variant>

#include "app/ads_config_check.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/prefs_command.h"
#include "app/scene_check.h"
#include "app/web_addresses_check.h"
#include "platform/audio/open_audio_device.h"

int main(int argc, char** argv) {
  const app::Parsed parsed = app::ParseCommandLine(argc, argv);
  if (const auto* exit = std::get_if<app::Exit>(&parsed)) return exit->code;
  if (const auto* prefs = std::get_if<app::PrefsCommand>(&parsed))
    return app::RunPrefsCommand(*prefs);
  if (std::holds_alternative<app::CheckCommand>(parsed)) return app::RunCheckCommand();
  const auto& options = std::get<app::Options>(parsed);
  // Made on the worker pool while the files are checked and the window opens; a headless run
  // makes a clip only if something reads its samples.
  engine::ClipLibrary clips;
  if (!options.headless) clips.Prepare();
  // The sound card is opened beside the check, on a thread of its own: SDL is touched nowhere
  // else until the device is taken, and a slow audio server costs the start nothing.
  std::future<std::unique_ptr<engine::AudioDevice>> audio =
      engine::OpenAudioDeviceAsync(options.headless);
  // A broken scene or configuration file is a broken install: found before anything runs or is
  // stored.
  auto scenes = app::LoadCheckedScenes(std::cerr);
  const bool adsSound = app::CheckAdsConfig(std::cerr);
  const bool webSound = app::CheckWebAddresses(std::cerr);
  std::unique_ptr<engine::AudioDevice> device = audio.get();
  if (!scenes || !adsSound || !webSound) return 2;
  app::GameApp game(options, *scenes, clips, std::move(device));
  if (const int code = game.Prepare()) return code;
  return game.Run();
}
