#include "app/prefs_command.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "app/prefs_encodings.h"
#include "app/prefs_request.h"
#include "platform/core/log.h"
#include "platform/store/folder_lock.h"
#include "platform/store/preference_store.h"

namespace app {

namespace {

// Keeps a listing one entry a line and its fields apart, whatever the file holds.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    // The cast keeps bytes from 0x80 up, as in UTF-8 text, from turning negative where char is
    // signed; they would then pass the < 0x20 test below and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      // Two hex digits, high half first: 0x1b gives 1 and 11, written \x1b.
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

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

  // A write beside a running game would be undone by the game's own copy of the store: a
  // command that writes holds the folder as a game does. Reading needs no hold.
  std::optional<engine::FolderLock> lock;
  if (request.action == Action::Set || request.action == Action::Delete) {
    engine::Result<engine::FolderLock> taken = engine::FolderLock::Take(request.dataDir);
    if (!taken) {
      std::cerr << "rimshot prefs: " << taken.error() << "\n";
      return kStoreUnusable;
    }
    lock.emplace(std::move(*taken));
  }
  engine::Result<std::unique_ptr<engine::PreferenceStore>> opened =
      engine::PreferenceStore::Open(request.dataDir / "prefs.sqlite3");
  if (!opened) {
    std::cerr << "rimshot prefs: " << opened.error() << "\n";
    return kStoreUnusable;
  }
  const std::unique_ptr<engine::PreferenceStore>& store = *opened;
  const std::vector<engine::PreferenceStore::Entry> entries = store->Entries();
  const std::vector<engine::BadRow>& bad = store->BadRows();
  if (request.action == Action::List) {
    // One list sorted by key: a bad row is where its key belongs, marked.
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& e : entries)
      lines.emplace_back(e.key, Escaped(e.key) + "\t" + std::string(engine::TypeName(e.type)) +
                                    "\t" + Escaped(e.value));
    for (const auto& row : bad)
      lines.emplace_back(row.key, Escaped(row.key) + "\t" + Escaped(row.type) + "\t" +
                                      Escaped(row.value) + "\tbad: " + row.why);
    std::sort(lines.begin(), lines.end());
    for (const auto& line : lines) std::cout << line.second << "\n";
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
    if (!written) return kStoreUnusable;
    // A file can undo a write with a trigger of its own and still report it done.
    const engine::Result<std::optional<engine::PrefValue>> kept = store->ReadBack(key);
    if (!kept) {
      std::cerr << "rimshot prefs: " << kept.error() << "\n";
      return kStoreUnusable;
    }
    if (*kept != value) {
      const auto shown = [](const engine::PrefValue& v) {
        return std::string(engine::TypeName(engine::TypeOf(v))) + " " +
               Escaped(engine::ValueText(v));
      };
      std::cerr << "rimshot prefs: " << store->path().string() << " did not keep \"" << Escaped(key)
                << "\" = " << shown(value) << " (it reads back as "
                << (*kept ? shown(**kept) : std::string("absent"))
                << "); something in the file undoes the write\n";
      return kStoreUnusable;
    }
    return 0;
  }
  const auto entry =
      std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == key; });
  const auto badRow =
      std::find_if(bad.begin(), bad.end(), [&](const auto& r) { return r.key == key; });
  if (request.action == Action::Delete && (entry != entries.end() || badRow != bad.end()))
    return store->DeleteKey(key) ? 0 : kStoreUnusable;
  if (request.action == Action::Get && entry != entries.end()) {
    if (request.as.empty()) {
      std::cout << entry->value << "\n";
      return 0;
    }
    // The game reads an encoded value as text: a number stored there reads as no text.
    const std::string stored = entry->type == engine::PrefType::String ? entry->value : "";
    const engine::Result<std::string> decoded = DecodeFromStore(request.as, key, stored);
    if (!decoded) {
      std::cerr << "rimshot prefs: " << decoded.error() << "\n";
      return 1;
    }
    std::cout << *decoded << "\n";
    return 0;
  }
  if (badRow != bad.end()) {
    std::cerr << "rimshot prefs: \"" << key << "\" holds a bad value (" << badRow->why
              << "); the game reads it as absent\n";
    return 1;
  }
  std::cerr << "rimshot prefs: no key \"" << key << "\"\n";
  return 1;
}

}  // namespace app
