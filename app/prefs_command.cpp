#include "app/prefs_command.h"

#include <algorithm>
#include <iostream>

#include "app/prefs_request.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"

namespace app {

int RunPrefsCommand(const PrefsCommand& command) {
  // Standard output carries the values, so `v=$(rimshot prefs get KEY)` gets the value alone.
  engine::Log::EchoTo(engine::Log::Stream::StandardError);
  // Checked before the store is even opened: a bad command writes nothing.
  const engine::Result<PrefsRequest> read = ReadPrefsRequest(command);
  if (!read) {
    std::cerr << "rimshot prefs: " << read.error() << "\n" << kPrefsUsage << "\n";
    return 2;
  }
  const PrefsRequest& request = *read;
  using Action = PrefsRequest::Action;
  if (request.action == Action::Help) {
    std::cout << kPrefsUsage << "\n";
    return 0;
  }

  auto store = engine::PreferenceStore::Open(request.dataDir / "prefs.sqlite3");
  if (request.action == Action::List) {
    for (const auto& e : store->Entries())
      std::cout << e.key << "\t" << engine::TypeName(e.type) << "\t" << e.value << "\n";
    return 0;
  }
  const std::string& key = request.key;
  if (request.action == Action::Set) {
    const engine::PrefValue& value = request.value;
    const bool written = std::holds_alternative<int32_t>(value)
                             ? store->SetInt(key, std::get<int32_t>(value))
                         : std::holds_alternative<float>(value)
                             ? store->SetFloat(key, std::get<float>(value))
                             : store->SetString(key, std::get<std::string>(value));
    return written ? 0 : 1;
  }
  const auto entries = store->Entries();
  auto it =
      std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == key; });
  if (it == entries.end()) {
    std::cerr << "rimshot prefs: no key \"" << key << "\"\n";
    return 1;
  }
  if (request.action == Action::Get) {
    std::cout << it->value << "\n";
    return 0;
  }
  return store->DeleteKey(key) ? 0 : 1;
}

}  // namespace app
