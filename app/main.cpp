#include <variant>

#include "app/game_app.h"
#include "app/options.h"
#include "app/prefs_command.h"

int main(int argc, char** argv) {
  const app::Parsed parsed = app::ParseCommandLine(argc, argv);
  if (const auto* exit = std::get_if<app::Exit>(&parsed)) return exit->code;
  if (const auto* prefs = std::get_if<app::PrefsCommand>(&parsed))
    return app::RunPrefsCommand(*prefs);
  app::GameApp game(std::get<app::Options>(parsed));
  if (const int code = game.Prepare()) return code;
  return game.Run();
}
