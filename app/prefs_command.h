#pragma once

#include "app/exit_codes.h"
#include "app/options.h"

namespace app {

// `rimshot prefs list | get KEY | set KEY int|float|string VALUE | delete KEY`. `list` prints
// "KEY<tab>TYPE<tab>VALUE" a line, sorted by key, with backslashes, tabs, newlines and other
// control characters written as \\, \t, \n, \r, \xHH; a row the game reads as absent (its value
// does not fit its type) ends in "<tab>bad: WHY", and `delete` removes it. Returns the exit
// code: 0 done, 1 no such key (or a bad row to get), 2 a bad command (nothing written),
// kStoreUnusable when the store cannot be opened or refuses the write.
int RunPrefsCommand(const PrefsCommand& command);

}  // namespace app
