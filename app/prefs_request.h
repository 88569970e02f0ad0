#pragma once

#include <filesystem>
#include <string>

#include "app/options.h"
#include "platform/core/result.h"
#include "platform/store/pref_value.h"

namespace app {

// One `rimshot prefs` command, checked: only the store itself can still fail it.
struct PrefsRequest {
  enum class Action { Help, List, Get, Set, Delete };
  Action action = Action::Help;
  std::filesystem::path dataDir;
  std::string key;          // Get, Set, Delete
  engine::PrefValue value;  // Set
  std::string as;           // Get: "bools", "ints" or "datetime" to print the value decoded
};

// "usage: rimshot prefs ...", one line.
extern const char* const kPrefsUsage;

// Reads the words after `prefs`: the action and its arguments, `--data-dir DIR` (or
// `--data-dir=DIR`) and `--as KIND` anywhere, `--help`, and `--`, after which every word is
// taken as it is. `set` takes the encoded kinds too (bools, ints, datetime).
// A word with one dash is no option ("-5", "-inf" are values). `command.dataDir` is the folder
// when no --data-dir is given. A key to set must be text without control characters, so that
// `prefs list` stays one entry a line; a float must be finite.
engine::Result<PrefsRequest> ReadPrefsRequest(const PrefsCommand& command);

}  // namespace app
