#include <iostream>
#include <variant>

#include "app/ads_config_check.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/prefs_command.h"
#include "app/scene_check.h"
#include "app/web_addresses_check.h"

int main(int argc, char** argv) {
  const app::Parsed parsed = app::ParseCommandLine(argc, argv);
  if (const auto* exit = std::get_if<app::Exit>(&parsed)) return exit->code;
  if (const auto* prefs = std::get_if<app::PrefsCommand>(&parsed))
    return app::RunPrefsCommand(*prefs);
  if (std::holds_alternative<app::CheckCommand>(parsed)) return app::RunCheckCommand();
  // A broken scene or configuration file is a broken install: found before anything runs or is
  // stored.
  auto scenes = app::LoadCheckedScenes(std::cerr);
  const bool adsSound = app::CheckAdsConfig(std::cerr);
  const bool webSound = app::CheckWebAddresses(std::cerr);
  if (!scenes || !adsSound || !webSound) return 2;
  app::GameApp game(std::get<app::Options>(parsed), *scenes);
  if (const int code = game.Prepare()) return code;
  return game.Run();
}
