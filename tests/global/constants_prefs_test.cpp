/*
 * Pins the game's constant tables and key names, then checks the typed preference helpers and the
 * unlock operations against a real store. Most store tests open a fresh TestStore, run one
 * operation and compare what is stored afterwards, often the whole contents, so that a stray key
 * fails as surely as a wrong value. Unlock flags are saved as encoded arrays under one key each,
 * and the tests read them back through ArrayPrefs. One test uses a database file instead, because
 * it needs a second program to lock it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

#include "global/array_encoding.h"
#include "global/array_prefs.h"
#include "global/constants.h"
#include "platform/core/log.h"
#include "store/must_open.h"
#include "store/temp_dir.h"
#include "support/game_world.h"
#include "support/held_by_another_program.h"

using engine::Prefs;

namespace {

using Flags = std::vector<bool>;
// Short names keep the flag tables below readable as rows.
constexpr bool T = true, F = false;

// key -> value text, as a support tool lists the store.
std::map<std::string, std::string> Contents() {
  // A map sorts by key, so comparisons do not depend on the order in which the store lists its
  // entries.
  std::map<std::string, std::string> stored;
  for (const auto& e : Prefs::Store().Entries()) stored[e.key] = e.value;
  return stored;
}

// The numbers are written out again here on purpose: a change to a table fails until the test is
// changed with it.
TEST(ConstantsTables, HoldTheGamesFixedValues) {
  EXPECT_EQ(Constants::reviveCoinsCost, 100);
  EXPECT_EQ(Constants::dailyReward, (std::array<int, 7>{1000, 120, 200, 260, 400, 550, 750}));
  EXPECT_EQ(Constants::dailyRewardDynamic, (std::array<int, 10>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Parentheses matter: Flags(5, true) is five true entries, while braces would list two separate
  // values.
  EXPECT_EQ(Constants::Modes, Flags(5, true));
  EXPECT_EQ(Constants::Guns, Flags(20, true));
  EXPECT_EQ(Constants::TotallevelofMode, (std::array<int, 6>{50, 50, 50, 50, 50, 50}));
  EXPECT_EQ(static_cast<int>(Constants::Controls::Touch), 0);
  EXPECT_EQ(static_cast<int>(Constants::Controls::steering), 1);
  EXPECT_EQ(static_cast<int>(Constants::Controls::Gyro), 2);
}

// Saved data is found by these exact texts, so a changed literal would leave existing values
// unread under the old key. Several constants differ from their text, such as Totalreward with
// "TotalLevelreward" and removeAds with "RemoveAds".
TEST(ConstantsTables, KeyNamesAreTheStoredLiterals) {
  const std::pair<std::string_view, const char*> kKeys[] = {
      {Constants::UserConsent, "UserConsent"},
      {Constants::Mode2Unlock, "Mode2Unlock"},
      {Constants::Mode3Unlock, "Mode3Unlock"},
      {Constants::Mode4Unlock, "Mode4Unlock"},
      {Constants::Mode5Unlock, "Mode5Unlock"},
      {Constants::Totalreward, "TotalLevelreward"},
      {Constants::Daimond, "Daimond"},
      {Constants::lastselectedMode, "lastselectedMode"},
      {Constants::lastselectedEnv, "lastselectedEnv"},
      {Constants::lastselectedLevel, "lastselectedLevel"},
      {Constants::lastUnlockedLevel, "lastUnlockedLevel"},
      {Constants::LastSelectedVehicle, "LastSelectedVehicle"},
      {Constants::Totalvideoswatched, "Totalvideoswatched"},
      {Constants::removeAds, "RemoveAds"},
      {Constants::TyrweaponNo, "TyrweaponNo"},
      {Constants::DailyRewardDay, "DailyRewardDay"},
      {Constants::NextDailyRewardTime, "NextDailyRewardTime"},
      {Constants::DailyRewardTime, "DailyRewardTime"},
      {Constants::Dailyrewardclaimed, "Dailyrewardclaimed"},
      {Constants::AppRated, "AppRated"},
      {Constants::SelectAvatar, "SelectAvatar"},
      {Constants::SelectTheme, "SelectTheme"},
      {Constants::scene_Menu, "MainMenu"},
      {Constants::scenename_Mode1, "GamePlay1"},
      {Constants::scenename_Mode2, "GamePlay2"},
      {Constants::scenename_Mode3, "GamePlay3"},
      {Constants::scenename_Mode4, "GamePlay4"},
      {Constants::scenename_Mode5, "GamePlay5"},
      {Constants::folderPath_Scriptables, "ScriptableObj/"},
      {Constants::folderPath_Scriptables_VehicleSelection_Vehicles, "Guns/"},
      {Constants::gameModeName_Mode1, "World"},
  };
  for (auto [constant, literal] : kKeys) EXPECT_EQ(constant, literal);
}

TEST(ConstantsPrefs, TypedOperationsReadAndWriteTheStore) {
  TestStore store;
  // Missing keys read as 0, empty text and false, and the full comparison at the end shows that
  // reading creates no entry.
  EXPECT_EQ(Constants::Getprefs("never written"), 0);
  EXPECT_EQ(Constants::Getprefstring("never written"), "");
  EXPECT_FALSE(Constants::GetBoolpref("never written"));
  Constants::SetPref("coins", -40);
  EXPECT_EQ(Constants::Getprefs("coins"), -40);
  Constants::SetPrefstring("name", "Ann");
  EXPECT_EQ(Constants::Getprefstring("name"), "Ann");
  EXPECT_TRUE(Constants::SetBoolpref("rated", true));
  EXPECT_EQ(Prefs::GetInt("rated"), 1);
  EXPECT_TRUE(Constants::GetBoolpref("rated"));
  EXPECT_TRUE(Constants::SetBoolpref("rated", false));
  // The default of -1 separates a stored 0 from a missing key, which would otherwise read the
  // same.
  EXPECT_EQ(Prefs::GetInt("rated", -1), 0);
  EXPECT_FALSE(Constants::GetBoolpref("rated"));
  // Only exactly 1 is true.
  for (int value : {2, -1, 0}) {
    Prefs::SetInt("flag", value);
    EXPECT_FALSE(Constants::GetBoolpref("flag")) << value;
  }
  // Text "1" is not the integer 1, so the flag stays false although the listing shows the same
  // characters.
  Prefs::SetString("flag", "1");
  EXPECT_FALSE(Constants::GetBoolpref("flag"));
  Constants::DeletePref("coins");
  EXPECT_FALSE(Prefs::HasKey("coins"));
  // "coins" is gone after its deletion, and "rated" remains as 0 because setting false stores a
  // value rather than removing the key.
  EXPECT_EQ(Contents(),
            (std::map<std::string, std::string>{{"flag", "1"}, {"name", "Ann"}, {"rated", "0"}}));
}

TEST(ConstantsPrefs, SetBoolprefSaysWhenTheStoreRefusesTheValue) {
  // The store has to be a file on disk so that another process can open and lock it.
  TempDir dir;
  // Opened before the other program takes its lock, so it is the write that meets the lock and not
  // the opening.
  auto mine = MustOpen(dir.path() / "prefs.sqlite3");
  Prefs::Binding binding(*mine);
  engine::Log::Capture log;
  // While another program holds the file for writing, our write is refused.
  HeldByAnotherProgram held(dir.path() / "prefs.sqlite3");
  // The caller learns of the refusal from the return value alone, which is why a caller that must
  // be sure has to check it.
  EXPECT_FALSE(Constants::SetBoolpref("UserConsent", true));
}

TEST(ConstantsUnlocks, UnlockEverythingOnAFreshStore) {
  TestStore store;
  Constants::UnLocKEveryThing();
  // Exactly these eight keys may exist. Levels count from zero, so 49 is the last of a mode's 50
  // levels; the level table has six entries, but only modes 0 to 4 get a key.
  EXPECT_EQ(Contents(), (std::map<std::string, std::string>{
                            {"RemoveAds", "1"},
                            {"ModesUnlocked", ArrayEncoding::EncodeBoolArray(Flags(5, true))},
                            {"GunsUnlocked", ArrayEncoding::EncodeBoolArray(Flags(20, true))},
                            {"lastUnlockedLevel0", "49"},
                            {"lastUnlockedLevel1", "49"},
                            {"lastUnlockedLevel2", "49"},
                            {"lastUnlockedLevel3", "49"},
                            {"lastUnlockedLevel4", "49"},
                        }));
  // Reading the arrays back shows that decoding agrees with the encoded text compared above.
  EXPECT_EQ(ArrayPrefs::GetBoolArray("ModesUnlocked"), Flags(5, true));
  EXPECT_EQ(ArrayPrefs::GetBoolArray("GunsUnlocked"), Flags(20, true));
}

TEST(ConstantsUnlocks, UnlockLevelsOpensModesZeroToFourOnly) {
  TestStore store;
  // Mode 5 lies outside the unlocked range and must keep its 7, while mode 2 has to rise from 3 to
  // 49.
  Prefs::SetInt("lastUnlockedLevel5", 7);
  Prefs::SetInt("lastUnlockedLevel2", 3);
  // The player's current selection is stored beside the unlocks and must not move with them.
  Prefs::SetInt("lastselectedMode", 2);
  Prefs::SetInt("lastselectedLevel", 3);
  Constants::unlocklevels();
  for (int m = 0; m <= 4; ++m)
    EXPECT_EQ(Prefs::GetInt("lastUnlockedLevel" + std::to_string(m)), 49);
  EXPECT_EQ(Prefs::GetInt("lastUnlockedLevel5"), 7);
  EXPECT_FALSE(Prefs::HasKey("lastUnlockedLevel6"));
  EXPECT_EQ(Prefs::GetInt("lastselectedMode"), 2);
  EXPECT_EQ(Prefs::GetInt("lastselectedLevel"), 3);
}

// What "GunsUnlocked" holds before and after SpecificGun(id).
TEST(ConstantsUnlocks, SpecificGunSetsItsEntryGrowingAShortArray) {
  // The array grows to id + 1 entries with false in the gaps: {T} with id 3 becomes {T, F, F, T}.
  // A longer array keeps its length. A negative id, or one as large as kMaxPaddedCount, changes
  // nothing and creates no key.
  const struct {
    const char* note;
    std::optional<Flags> before;  // none: absent
    int id;
    // An absent key and a stored empty array are different outcomes, hence the optional.
    std::optional<Flags> after;
  } kCases[] = {
      {"absent", std::nullopt, 3, Flags{F, F, F, T}},
      {"absent, ball 0", std::nullopt, 0, Flags{T}},
      {"short", Flags{T}, 3, Flags{T, F, F, T}},
      {"one short", Flags{F, F, F}, 3, Flags{F, F, F, T}},
      {"long enough", Flags{F, F, F, F, F}, 3, Flags{F, F, F, T, F}},
      {"all unlocked", Flags(20, true), 3, Flags(20, true)},
      {"empty", Flags{}, 1, Flags{F, T}},
      {"negative", Flags{F, F}, -1, Flags{F, F}},
      {"negative, absent", std::nullopt, -3, std::nullopt},
      {"past any ball list", Flags{F}, ArrayEncoding::kMaxPaddedCount, Flags{F}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.note);
    // A new store for each case keeps one case's array out of the next.
    TestStore store;
    if (c.before) ArrayPrefs::SetBoolArray("GunsUnlocked", *c.before);
    Constants::SpecificGun(c.id);
    // Checked apart from the value, because an absent array also reads as empty and the next line
    // alone could not tell them apart.
    ASSERT_EQ(Prefs::HasKey("GunsUnlocked"), c.after.has_value());
    EXPECT_EQ(ArrayPrefs::GetBoolArray("GunsUnlocked"), c.after.value_or(Flags{}));
    // At most the one key may exist, so the operation leaves nothing else behind.
    EXPECT_EQ(Prefs::Store().Entries().size(), c.after ? 1u : 0u);
  }
}

TEST(ConstantsUnlocks, SpecificGunAndUnlockGunsInEitherOrderLeaveTwentyUnlocked) {
  for (bool specificFirst : {false, true}) {
    TestStore store;
    // Run first, this leaves an array of only four entries, which unlockguns must replace with all
    // twenty; run second, it sets an entry that is already true.
    if (specificFirst) Constants::SpecificGun(3);
    Constants::unlockguns();
    if (!specificFirst) Constants::SpecificGun(3);
    EXPECT_EQ(ArrayPrefs::GetBoolArray("GunsUnlocked"), Flags(20, true)) << specificFirst;
  }
}

TEST(ConstantsUnlocks, AllGunsUnlockedAsksTheStoredArray) {
  TestStore store;
  // With no entries there is none that is locked, so the answer is true even before anything has
  // been unlocked.
  EXPECT_TRUE(Constants::AreAllGunsUnlocked());  // absent: empty
  // Stores {F, F, T}; the two padded entries make the answer false.
  Constants::SpecificGun(2);
  EXPECT_FALSE(Constants::AreAllGunsUnlocked());
  // Three true entries are enough: the check looks at the stored entries and does not require all
  // twenty.
  ArrayPrefs::SetBoolArray("GunsUnlocked", {T, T, T});
  EXPECT_TRUE(Constants::AreAllGunsUnlocked());
  Constants::unlockguns();
  EXPECT_TRUE(Constants::AreAllGunsUnlocked());
  ArrayPrefs::SetBoolArray("GunsUnlocked", {T, F});
  EXPECT_FALSE(Constants::AreAllGunsUnlocked());
}

}  // namespace
