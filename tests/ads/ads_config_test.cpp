/*
 * Checks how the ads configuration is read: the field table of AdmobId, the shipped file, and
 * files written by the tests. For those, Sound builds a complete list of entries, a case changes
 * some of it, Json turns it into text, and Faults writes the text to ads.json in the fixture's
 * directory and returns the complaints of Read. A read yields either a configuration or at least
 * one fault, never both, and Faults checks this at each call.
 */
#include "ads/ads_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

TEST(AdmobId, EveryFieldIsNamedInTheRecordsOrder) {
  // The uneven spellings, such as the double underscore before ECPM in the banner names, are also
  // the keys of the JSON file. Tidying one would make an existing file fail with a missing key and
  // an unknown one.
  const std::vector<std::string> expected = {"ADMOB_APP_ID",
                                             "ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM",
                                             "ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM",
                                             "ADMOB_INTERTITIAL_AD_ID_LOW_ECPM",
                                             "ADMOB_BANNER_AD_ID_HIGH__ECPM",
                                             "ADMOB_BANNER_AD_ID_MEDIUM__ECPM",
                                             "ADMOB_BANNER_AD_ID_LOW__ECPM",
                                             "ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM",
                                             "ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM",
                                             "ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM",
                                             "ADMOB_REWARDED_AD_ID_High_ECPM",
                                             "ADMOB_REWARDED_AD_ID_Medium_ECPM",
                                             "ADMOB_REWARDED_AD_ID_Low_ECPM",
                                             "ADMOB_REWARDED_INTERSTITIAL_AD_ID_High_ECPM",
                                             "ADMOB_REWARDED_INTERSTITIAL_AD_ID_Medium_ECPM",
                                             "ADMOB_REWARDED_INTERSTITIAL_AD_ID_Low_ECPM"};
  std::vector<std::string> names;
  AdmobId record;
  for (const AdmobId::Field& f : AdmobId::Fields()) {
    names.push_back(f.name);
    // Each name is stored through its own member pointer, so the last check can tell whether a
    // name is paired with the member it spells.
    record.*f.member = f.name;
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(record.ADMOB_BANNER_AD_ID_LOW__ECPM, "ADMOB_BANNER_AD_ID_LOW__ECPM")
      << "each name is its own member's";
}

TEST(AdsConfig, TheShippedFileHoldsEveryIdentifierAndTestUnitsApartFromProductionOnes) {
  std::vector<std::string> faults;
  const auto config = AdsConfig::Read(AdsConfig::File(), faults);
  // The message is evaluated only when the assertion fails, and a failed read has at least one
  // fault, so front() has something to return.
  ASSERT_TRUE(config) << faults.front();
  EXPECT_TRUE(faults.empty());
  // Production and test units are compared field by field, so a single value copied from one
  // section into the other is found.
  for (const AdmobId::Field& f : AdmobId::Fields()) {
    EXPECT_FALSE((config->AndroidAdmob_ID.*f.member).empty()) << f.name;
    EXPECT_NE(config->AndroidAdmob_ID.*f.member, config->TestAdmob_ID.*f.member) << f.name;
  }
  EXPECT_EQ(config->testDeviceId.size(), 32u);
  for (const std::string* unit :
       {&config->AD_UNIT_ID, &config->AD_Unit_ID_M, &config->AD_Unit_ID_L})
    EXPECT_FALSE(unit->empty());
  EXPECT_NE(config->AD_UNIT_ID, config->AD_Unit_ID_M);
  EXPECT_NE(config->AD_Unit_ID_M, config->AD_Unit_ID_L);
}

// One value of the file: in a section, or at the top where the section is empty.
struct Entry {
  std::string section, key, value;
};
using Entries = std::vector<Entry>;

// One counter runs through all the units, so each value is unique and shows where it came from:
// the 16 fields give unit-1 to unit-16 for AndroidAdmob_ID and unit-17 to unit-32 for
// TestAdmob_ID, and the app-open units are open-33 to open-35.
Entries Sound() {
  Entries entries;
  int unit = 0;
  for (const char* section : {"AndroidAdmob_ID", "TestAdmob_ID"})
    for (const AdmobId::Field& f : AdmobId::Fields())
      entries.push_back({section, f.name, "unit-" + std::to_string(++unit)});
  // The 32 digits mix upper and lower case, so both have to be accepted.
  entries.push_back({"", "testDeviceId", "0123456789abcdefABCDEF0123456789"});
  for (const char* key : {"AD_UNIT_ID", "AD_Unit_ID_M", "AD_Unit_ID_L"})
    entries.push_back({"AppOpenAdManager", key, "open-" + std::to_string(++unit)});
  return entries;
}

// Sections are written in the order they first appear, and entries without a section become
// members of the outer object. Nothing is escaped, so keys and values must not contain quotes or
// backslashes.
std::string Json(const Entries& entries) {
  std::vector<std::string> sections;
  for (const Entry& e : entries)
    if (std::find(sections.begin(), sections.end(), e.section) == sections.end())
      sections.push_back(e.section);
  std::string text = "{";
  for (const std::string& section : sections) {
    std::string members;
    for (const Entry& e : entries) {
      if (e.section != section) continue;
      if (section.empty()) {
        text += "\"" + e.key + "\": \"" + e.value + "\", ";
      } else {
        // The separator goes in front of every member but the first, so a section needs no
        // trimming at its end.
        members += (members.empty() ? "" : ", ") + ("\"" + e.key + "\": \"" + e.value + "\"");
      }
    }
    if (!section.empty()) text += "\"" + section + "\": {" + members + "}, ";
  }
  // Each part written at the top ends in a comma and a space, and the last pair is cut off here.
  // An empty list leaves only the opening brace, of length 1, and becomes {}.
  if (text.size() > 1) text.resize(text.size() - 2);
  return text + "}";
}

// The pointer leads into the vector and holds only until entries are added or erased. The cases
// use it without a check, so they must name an entry that Sound makes.
Entry* Find(Entries& entries, const std::string& section, const std::string& key) {
  for (Entry& e : entries)
    if (e.section == section && e.key == key) return &e;
  return nullptr;
}

// The directory name joins the process id and the test name, so tests running side by side in
// several processes do not overwrite each other's ads.json.
struct AdsConfigFile : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("rimshot-ads-" + std::to_string(getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::vector<std::string> Faults(const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Read opens it.
    std::ofstream(dir / "ads.json") << text;
    std::vector<std::string> faults;
    const bool read = AdsConfig::Read(dir / "ads.json", faults).has_value();
    EXPECT_EQ(read, faults.empty());
    return faults;
  }
};

TEST_F(AdsConfigFile, ASoundFileIsReadIntoItsRecords) {
  std::ofstream(dir / "ads.json") << Json(Sound());
  std::vector<std::string> faults;
  const auto config = AdsConfig::Read(dir / "ads.json", faults);
  ASSERT_TRUE(config) << faults.front();
  // The numbers follow from the field order: ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM is the tenth
  // field, so in the second section it holds unit 16 + 10 = 26.
  EXPECT_EQ(config->AndroidAdmob_ID.ADMOB_APP_ID, "unit-1");
  EXPECT_EQ(config->AndroidAdmob_ID.ADMOB_REWARDED_INTERSTITIAL_AD_ID_Low_ECPM, "unit-16");
  EXPECT_EQ(config->TestAdmob_ID.ADMOB_APP_ID, "unit-17");
  EXPECT_EQ(config->TestAdmob_ID.ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM, "unit-26");
  EXPECT_EQ(config->testDeviceId, "0123456789abcdefABCDEF0123456789");
  EXPECT_EQ(config->AD_UNIT_ID, "open-33");
  EXPECT_EQ(config->AD_Unit_ID_L, "open-35");
}

TEST_F(AdsConfigFile, EveryFaultIsListedNamingTheKey) {
  // Each row names the complete list of faults in order, so an extra complaint fails as well as a
  // lost one. The test device is tried with 6 and 33 characters and with 32 that are not
  // hexadecimal, so neither the length nor the alphabet is enough alone.
  const struct {
    const char* what;
    std::function<void(Entries&)> change;
    std::vector<std::string> faults;
  } cases[] = {
      {"a value left out",
       [](Entries& e) { std::erase_if(e, [](const Entry& x) { return x.key == "AD_Unit_ID_M"; }); },
       {"ads.json: AppOpenAdManager.AD_Unit_ID_M: missing"}},
      {"a misspelt key",
       [](Entries& e) {
         // One wrong spelling gives two faults: the expected key is missing and the written one is
         // unknown, in that order.
         Find(e, "TestAdmob_ID", "ADMOB_BANNER_AD_ID_LOW__ECPM")->key =
             "ADMOB_BANNER_AD_ID_LOW_ECPM";
       },
       {"ads.json: TestAdmob_ID.ADMOB_BANNER_AD_ID_LOW__ECPM: missing",
        "ads.json: TestAdmob_ID.ADMOB_BANNER_AD_ID_LOW_ECPM: unknown key"}},
      {"a key nobody reads",
       [](Entries& e) {
         e.push_back({"", "enableTestAds", "yes"});
       },
       {"ads.json: enableTestAds: unknown key"}},
      {"a whole section left out",
       [](Entries& e) {
         // A section left out is reported key by key, not as one missing section.
         std::erase_if(e, [](const Entry& x) { return x.section == "AppOpenAdManager"; });
       },
       {"ads.json: AppOpenAdManager.AD_UNIT_ID: missing",
        "ads.json: AppOpenAdManager.AD_Unit_ID_M: missing",
        "ads.json: AppOpenAdManager.AD_Unit_ID_L: missing"}},
      {"an empty unit",
       [](Entries& e) { Find(e, "AndroidAdmob_ID", "ADMOB_APP_ID")->value = ""; },
       {"ads.json: AndroidAdmob_ID.ADMOB_APP_ID: expected an ad-unit identifier (no spaces)"}},
      {"a unit with a space",
       [](Entries& e) { Find(e, "AppOpenAdManager", "AD_UNIT_ID")->value = "ca app"; },
       {"ads.json: AppOpenAdManager.AD_UNIT_ID: expected an ad-unit identifier (no spaces)"}},
      {"a short test device",
       [](Entries& e) { Find(e, "", "testDeviceId")->value = "ABC123"; },
       {"ads.json: testDeviceId: expected 32 hexadecimal digits (the hashed test device)"}},
      {"a test device that is not hexadecimal",
       [](Entries& e) { Find(e, "", "testDeviceId")->value = std::string(32, 'G'); },
       {"ads.json: testDeviceId: expected 32 hexadecimal digits (the hashed test device)"}},
      {"a test device a digit too long",
       [](Entries& e) { Find(e, "", "testDeviceId")->value = std::string(33, 'A'); },
       {"ads.json: testDeviceId: expected 32 hexadecimal digits (the hashed test device)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a fresh sound list, so changes do not add up.
    Entries entries = Sound();
    c.change(entries);
    EXPECT_EQ(Faults(Json(entries)), c.faults);
  }
}

TEST_F(AdsConfigFile, AFileThatIsNoConfigurationIsOneFault) {
  // The texts are beginnings of faults, since the parser's own detail follows "malformed JSON: ".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"testDeviceId": 5})",
       "ads.json: testDeviceId: expected a text or a section, found a number"},
      {"{", "ads.json: malformed JSON: "},
      {"[]", "ads.json: expected an object, found an array"}};
  for (auto [text, fault] : cases) {
    const std::vector<std::string> faults = Faults(text);
    // A file of the wrong shape stops the read at once: the row with the number does not also list
    // all the identifiers it lacks.
    ASSERT_EQ(faults.size(), 1u) << text;
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(faults[0].rfind(fault, 0), 0u) << faults[0];
  }
  // The loop has left its last ads.json behind, and it has to go before a file that does not exist
  // can be tried.
  std::filesystem::remove(dir / "ads.json");
  std::vector<std::string> faults;
  EXPECT_FALSE(AdsConfig::Read(dir / "ads.json", faults));
  EXPECT_EQ(faults, std::vector<std::string>{"ads.json: cannot be read (" +
                                             (dir / "ads.json").string() + ")"});
}

}  // namespace
