#include "app/prefs_command.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include "platform/core/log.h"
#include "platform/store/preference_store.h"

namespace app {

namespace {

constexpr const char* kUsage =
    "usage: rimshot prefs list | get KEY | set KEY int|float|string VALUE | delete KEY "
    "[--data-dir DIR]";

int Bad(const std::string& why) {
  std::cerr << "rimshot prefs: " << why << "\n" << kUsage << "\n";
  return 2;
}

template <class T>
bool ParseWhole(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

int RunPrefsCommand(const PrefsCommand& command) {
  // Standard output carries the values, so `v=$(rimshot prefs get KEY)` gets the value alone.
  engine::Log::EchoTo(engine::Log::Stream::StandardError);
  const std::vector<std::string>& a = command.args;
  const std::string action = a.empty() ? "" : a[0];
  const size_t expected = action == "list"                        ? 1
                          : action == "get" || action == "delete" ? 2
                          : action == "set"                       ? 4
                                                                  : 0;
  if (expected == 0) return Bad("unknown action \"" + action + "\"");
  if (a.size() != expected) return Bad("wrong number of arguments for " + action);

  // Check the value before the store is even opened: a bad command writes nothing.
  int32_t intValue = 0;
  float floatValue = 0;
  if (action == "set") {
    const std::string& type = a[2];
    if (type == "int") {
      if (!ParseWhole(a[3], intValue)) return Bad("not a 32-bit integer: " + a[3]);
    } else if (type == "float") {
      if (!ParseWhole(a[3], floatValue) || !std::isfinite(floatValue))
        return Bad("not a float: " + a[3]);
    } else if (type != "string") {
      return Bad("unknown type \"" + type + "\" (int, float or string)");
    }
  }

  auto store = engine::PreferenceStore::Open(command.dataDir / "prefs.sqlite3");
  if (action == "list") {
    for (const auto& e : store->Entries())
      std::cout << e.key << "\t" << engine::TypeName(e.type) << "\t" << e.value << "\n";
    return 0;
  }
  const std::string& key = a[1];
  if (action == "get" || action == "delete") {
    const auto entries = store->Entries();
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == key; });
    if (it == entries.end()) {
      std::cerr << "rimshot prefs: no key \"" << key << "\"\n";
      return 1;
    }
    if (action == "get") {
      std::cout << it->value << "\n";
      return 0;
    }
    return store->DeleteKey(key) ? 0 : 1;
  }
  const std::string& type = a[2];
  const bool written = type == "int"     ? store->SetInt(key, intValue)
                       : type == "float" ? store->SetFloat(key, floatValue)
                                         : store->SetString(key, a[3]);
  return written ? 0 : 1;
}

}  // namespace app
