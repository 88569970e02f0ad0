/*
 * Reads web.json into the four addresses, giving either a complete set or none. The kEntries table
 * pairs each key with its member and serves two passes, one for missing or malformed values and
 * one for unknown keys. Configured keeps the result of a single read.
 */
#include "ui/web_addresses.h"

#include <algorithm>

#include "platform/config/config_file.h"
#include "platform/core/log.h"
#include "platform/device/web_browser.h"
#include "platform/scene/scene_catalog.h"

namespace {

struct Entry {
  const char* key;
  std::string WebAddresses::*member;
};

// A new address needs a row here, or its key in the file is reported as unknown.
constexpr Entry kEntries[] = {{"storeListing", &WebAddresses::storeListing},
                              {"moreApps", &WebAddresses::moreApps},
                              {"privacyPolicy", &WebAddresses::privacyPolicy},
                              {"socialPage", &WebAddresses::socialPage}};

}  // namespace

std::filesystem::path WebAddresses::File() {
  return engine::AssetsDir() / "web.json";
}

std::optional<WebAddresses> WebAddresses::Read(const std::filesystem::path& file,
                                               std::vector<std::string>& faults) {
  const engine::Result<engine::ConfigFile> read = engine::ConfigFile::Read(file);
  if (!read) {
    // An unreadable file gives this one fault, as there are no keys to check.
    faults.push_back(read.error());
    return std::nullopt;
  }
  // The caller's list may already hold faults, so only growth counts: 2 before and 3 after means
  // one was found here.
  const size_t before = faults.size();
  WebAddresses addresses;
  for (const Entry& e : kEntries) {
    const std::string* text = read->Find(e.key);
    if (!text) {
      faults.push_back(read->name() + ": " + e.key + ": missing");
    } else if (!engine::WebBrowser::IsWebAddress(*text)) {
      faults.push_back(read->name() + ": " + e.key + ": expected an http or https address");
    } else {
      addresses.*e.member = *text;
    }
  }
  for (const std::string& key : read->keys()) {
    const bool known = std::any_of(std::begin(kEntries), std::end(kEntries),
                                   [&](const Entry& e) { return key == e.key; });
    if (!known) faults.push_back(read->name() + ": " + key + ": unknown key");
  }
  if (faults.size() != before) return std::nullopt;
  return addresses;
}

const WebAddresses& WebAddresses::Configured() {
  // A function-local static is initialised on the first call only, so later changes to the file go
  // unseen.
  static const WebAddresses configured = [] {
    std::vector<std::string> faults;
    std::optional<WebAddresses> read = Read(File(), faults);
    for (const std::string& f : faults) engine::Log::Error(f);
    return read.value_or(WebAddresses{});
  }();
  return configured;
}
