#pragma once

#include "app/options.h"

namespace app {

// `rimshot prefs list | get KEY | set KEY int|float|string VALUE | delete KEY`. Returns the exit
// code: 0 done, 1 no such key, 2 a bad command (nothing written).
int RunPrefsCommand(const PrefsCommand& command);

}  // namespace app
