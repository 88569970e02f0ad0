#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ads/admob_id.h"

// The advertising identifiers, which are configuration rather than scene content: both
// identifier records, the consent request's hashed test device and the three app-open units.
// One file, assets/ads.json:
//
//   {"AndroidAdmob_ID": {ADMOB_APP_ID: ..., every AdmobId field},
//    "TestAdmob_ID": {the same},
//    "testDeviceId": "32 hexadecimal digits",
//    "AppOpenAdManager": {"AD_UNIT_ID": ..., "AD_Unit_ID_M": ..., "AD_Unit_ID_L": ...}}
struct AdsConfig {
  AdmobId AndroidAdmob_ID;  // production
  AdmobId TestAdmob_ID;
  std::string testDeviceId;
  // The app-open units of the high, medium and low tier.
  std::string AD_UNIT_ID;
  std::string AD_Unit_ID_M;
  std::string AD_Unit_ID_L;

  // The file in the game's data folder.
  static std::filesystem::path File();
  // Reads `file`. Every fault goes to `faults`, one each, naming the file and the key; then
  // nothing is returned. Every value must be there and no other: a misspelt key is a fault.
  static std::optional<AdsConfig> Read(const std::filesystem::path& file,
                                       std::vector<std::string>& faults);
};
