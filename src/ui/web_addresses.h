#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The four web addresses the menus open, which are configuration rather than scene content.
// One file, assets/web.json:
//
//   {"storeListing": "https://...", "moreApps": "https://...",
//    "privacyPolicy": "https://...", "socialPage": "https://..."}
struct WebAddresses {
  std::string storeListing;   // the game's own page in the app store (rate us)
  std::string moreApps;       // the maker's other apps
  std::string privacyPolicy;  // the privacy policy
  std::string socialPage;     // the maker's social page

  // The file in the game's data folder.
  static std::filesystem::path File();
  // Reads `file`. Every fault goes to `faults`, one each, naming the file and the key; then
  // nothing is returned. Each value must be an http or https address and no other key may be
  // there, so a misspelt key is a fault.
  static std::optional<WebAddresses> Read(const std::filesystem::path& file,
                                          std::vector<std::string>& faults);
  // The shipped file, read once a run. A run checks it before it starts; should it still be
  // unsound, the faults are error lines and every address is empty, which opens nothing.
  static const WebAddresses& Configured();
};
