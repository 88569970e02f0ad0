/*
 * Turns the ads file into an AdsConfig or a list of faults. AdsConfig::Read opens the file and has
 * a Reader fetch each value by its dotted key, check it and remember the key; keys left over at
 * the end are reported too. A bad value does not stop the reading, so one pass can report several
 * faults.
 */
#include "ads/ads_config.h"

#include <algorithm>
#include <cctype>

#include "platform/config/config_file.h"
#include "platform/scene/scene_catalog.h"

namespace {

constexpr size_t kTestDeviceDigits = 32;

// Tells only whether the text could be an identifier: "ab 1" and an empty text fail. The lambda
// takes unsigned char because std::isspace is undefined for negative values other than EOF.
bool IsUnitId(const std::string& text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isspace(c) || std::iscntrl(c);
  });
}

bool IsTestDeviceId(const std::string& text) {
  return text.size() == kTestDeviceDigits &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// Takes the values a file must hold, one by one, noting each fault, and at the end names every
// key of the file nobody asked for.
class Reader {
 public:
  Reader(const engine::ConfigFile& file, std::vector<std::string>& faults)
      : file_(file), faults_(faults) {}

  void Take(const std::string& key, std::string& out, bool (*valid)(const std::string&),
            const char* expected) {
    // Noted before any check, so that a key with a bad value is reported once and not again by
    // Leftovers().
    taken_.push_back(key);
    const std::string* text = file_.Find(key);
    if (!text) return Fault(key, "missing");
    if (!valid(*text)) return Fault(key, std::string("expected ") + expected);
    out = *text;
  }
  void UnitId(const std::string& key, std::string& out) {
    Take(key, out, IsUnitId, "an ad-unit identifier (no spaces)");
  }
  void Record(const std::string& section, AdmobId& record) {
    for (const AdmobId::Field& f : AdmobId::Fields())
      UnitId(section + "." + f.name, record.*f.member);
  }
  // Must come after the last Take(), or keys still to be taken would count as unknown.
  void Leftovers() {
    for (const std::string& key : file_.keys())
      if (std::find(taken_.begin(), taken_.end(), key) == taken_.end()) Fault(key, "unknown key");
  }
  bool faulty() const { return faulty_; }

 private:
  void Fault(const std::string& key, const std::string& what) {
    faults_.push_back(file_.name() + ": " + key + ": " + what);
    faulty_ = true;
  }

  const engine::ConfigFile& file_;
  std::vector<std::string>& faults_;
  std::vector<std::string> taken_;
  bool faulty_ = false;
};

}  // namespace

std::filesystem::path AdsConfig::File() {
  return engine::AssetsDir() / "ads.json";
}

std::optional<AdsConfig> AdsConfig::Read(const std::filesystem::path& file,
                                         std::vector<std::string>& faults) {
  const engine::Result<engine::ConfigFile> read = engine::ConfigFile::Read(file);
  if (!read) {
    faults.push_back(read.error());
    return std::nullopt;
  }
  AdsConfig config;
  Reader reader(*read, faults);
  reader.Record("AndroidAdmob_ID", config.AndroidAdmob_ID);
  reader.Record("TestAdmob_ID", config.TestAdmob_ID);
  reader.Take("testDeviceId", config.testDeviceId, IsTestDeviceId,
              "32 hexadecimal digits (the hashed test device)");
  reader.UnitId("AppOpenAdManager.AD_UNIT_ID", config.AD_UNIT_ID);
  reader.UnitId("AppOpenAdManager.AD_Unit_ID_M", config.AD_Unit_ID_M);
  reader.UnitId("AppOpenAdManager.AD_Unit_ID_L", config.AD_Unit_ID_L);
  reader.Leftovers();
  // Asks the reader and not `faults`, which may already hold entries from the caller.
  if (reader.faulty()) return std::nullopt;
  return config;
}
