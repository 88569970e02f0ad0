/*
 * Checks how the player record moves between memory and the preference store. The Record tests use
 * a DB directly and call SaveRecord and LoadRecord themselves; the DBInScene tests build one from
 * scene data and let the engine's start, pause, resume and quit events trigger the work. Most
 * checks compare the complete store with kBaseRecord plus a few changes, so a stray key, a wrong
 * type or a value under the wrong key shows up. The key "LevelPlayed" is written by a load and not
 * by a save, and the tests use it to tell which of the two ran.
 */
#include "global/db.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "platform/core/log.h"
#include "support/game_world.h"

using engine::Log;
using engine::Prefs;

namespace {

using Flags = std::vector<bool>;
// Short names keep the flag lists in the rows below readable.
constexpr bool T = true, F = false;

// For valid dates only: the result is dereferenced without a check.
engine::DateTime At(int year, int month, int day, int hour, int minute, int second) {
  return *engine::DateTime::FromCivil(year, month, day, hour, minute, second);
}

// The record with its defaults, but an unlock time in whole seconds, as the store keeps it.
Prefs_Data Base() {
  Prefs_Data p;
  // A fixed time gives a known text in kBaseRecord and lets a loaded record compare equal to the
  // saved one.
  p.classicMode_unlockDateTime = At(2030, 1, 2, 3, 4, 5);
  return p;
}

// What the store holds: key -> type and value text.
using Stored = std::map<std::string, std::pair<std::string, std::string>>;
// Reads whichever store is bound at the time of the call. Types are kept beside the values, so an
// integer 1 and the text "1" do not compare equal.
Stored Contents() {
  Stored stored;
  for (const auto& e : Prefs::Store().Entries())
    stored[e.key] = {std::string(engine::TypeName(e.type)), e.value};
  return stored;
}

// Every key of the record, with its type and what the defaults above store.
const Stored kBaseRecord = [] {
  // "AgAAAAA=" is an empty bool array, its tag and a count of zero. Keys are matched by exact
  // case, and their spelling varies from one to the next, so copy them as they stand.
  Stored s = {
      {"gameAudio", {"int", "1"}},
      {"gameSound", {"int", "1"}},
      {"soundVolume", {"float", "1"}},
      {"musicVolume", {"float", "0.4"}},
      {"goldCoins", {"int", "0"}},
      {"highScore", {"int", "0"}},
      {"playerName", {"string", ""}},
      {"fbLoggedIn", {"int", "0"}},
      {"soundMute", {"int", "0"}},
      {"firstRun5", {"int", "1"}},
      {"tutorialShowed", {"int", "0"}},
      {"appRated", {"int", "0"}},
      {"userConsent", {"int", "0"}},
      {"lastLevelStartAnimation", {"int", "0"}},
      {"lastSelectedGameMode", {"int", "0"}},
      {"lastSelectedGameModeCar", {"int", "0"}},
      {"mode2Unlocked", {"int", "0"}},
      {"mode3Unlocked", {"int", "0"}},
      {"mode4Unlocked", {"int", "0"}},
      {"mode5Unlocked", {"int", "0"}},
      {"mode6Unlocked", {"int", "0"}},
      {"noAdsPurchased", {"int", "0"}},
      {"lastSelectedVehicle", {"int", "0"}},
      {"vehiclesUnlocked", {"string", "AgAAAAA="}},
      {"lastSelectedVehicleFormuala", {"int", "0"}},
      {"vehiclesUnlockedFormuala", {"string", "AgAAAAA="}},
      {"lastSelectedVehiclemoster", {"int", "0"}},
      {"vehiclesUnlockedmoster", {"string", "AgAAAAA="}},
      {"lastSelectedVehiclesupercar", {"int", "0"}},
      {"vehiclesUnlockedsupercar", {"string", "AgAAAAA="}},
      {"LastSelectedVehicleCityCars", {"int", "0"}},
      {"VehiclesUnlockedCityCars", {"string", "AgAAAAA="}},
      {"LastSelectedVehicleCityBuses", {"int", "0"}},
      {"VehiclesUnlockedCitybuses", {"string", "AgAAAAA="}},
      {"LastSelectedVehicleCityTrucks", {"int", "0"}},
      {"VehiclesUnlockedCityTrucks", {"string", "AgAAAAA="}},
      {"DailyRewardDay", {"int", "0"}},
      {"ClassicMode_UnlockDateTime", {"string", "01/02/2030 03:04:05"}},
      {"DynamicDailyRewardItemNumber1", {"int", "-1"}},
      {"ScheduledNotificationId", {"int", "-1"}},
  };
  // Adds three keys for each of the six modes, 18 in all. "AQ==" is an empty int array, which is
  // the tag alone.
  for (char m = '1'; m <= '6'; ++m) {
    s[std::string("lastSelectedLevel_Mode") + m] = {"int", "0"};
    s[std::string("LevelsUnlocked_Mode") + m] = {"string", "AgAAAAA="};
    s[std::string("levelsStars_Mode") + m] = {"string", "AQ=="};
  }
  return s;
}();

TEST(Record, ASaveWritesTheRecordsKeysAndNothingElse) {
  TestStore store;
  // Made outside a scene, so nothing is saved or loaded until the test asks for it.
  DB db;
  db.Prefs(Base());
  ASSERT_TRUE(db.SaveRecord());
  EXPECT_EQ(Contents(), kBaseRecord);
}

// Each stored field on its own: a save puts it under its key and nowhere else, and a load
// brings it back into that field.
TEST(Record, EachFieldGoesToItsKeyAndComesBack) {
  using P = Prefs_Data;
  // One row per stored key: the change made through the setter and the text the store must then
  // hold. The setter's name does not always follow the key: "mode5Unlocked" is set by
  // muiltplayerMode2 and "mode6Unlocked" by muiltplayerMode1. A new stored field needs a row here
  // and an entry in kBaseRecord.
  const struct {
    const char* key;
    std::function<void(P&)> change;
    const char* stored;
  } kRows[] = {
      {"gameAudio", [](P& p) { p.GameAudio(false); }, "0"},
      {"gameSound", [](P& p) { p.GameSound(false); }, "0"},
      {"soundVolume", [](P& p) { p.SoundVolume(0.25f); }, "0.25"},
      {"musicVolume", [](P& p) { p.MusicVolume(0.75f); }, "0.75"},
      {"goldCoins", [](P& p) { p.GoldCoins(1234); }, "1234"},
      {"highScore", [](P& p) { p.HighScore(-7); }, "-7"},
      {"playerName", [](P& p) { p.PlayerName("Ann Lee"); }, "Ann Lee"},
      {"fbLoggedIn", [](P& p) { p.FbLoggedIn(true); }, "1"},
      {"soundMute", [](P& p) { p.SoundMute(true); }, "1"},
      {"firstRun5", [](P& p) { p.FirstRun(false); }, "0"},
      {"tutorialShowed", [](P& p) { p.TutorialShowed(true); }, "1"},
      {"appRated", [](P& p) { p.AppRated(true); }, "1"},
      {"userConsent", [](P& p) { p.UserConsent(true); }, "1"},
      {"lastLevelStartAnimation", [](P& p) { p.LastLevelStartAnimation(3); }, "3"},
      {"lastSelectedGameMode", [](P& p) { p.LastSelectedGameMode(4); }, "4"},
      {"lastSelectedGameModeCar", [](P& p) { p.LastSelectedGameModeCar(5); }, "5"},
      {"lastSelectedLevel_Mode1", [](P& p) { p.LastSelectedLevel_Mode1(11); }, "11"},
      {"lastSelectedLevel_Mode2", [](P& p) { p.LastSelectedLevel_Mode2(12); }, "12"},
      {"lastSelectedLevel_Mode3", [](P& p) { p.LastSelectedLevel_Mode3(13); }, "13"},
      {"lastSelectedLevel_Mode4", [](P& p) { p.LastSelectedLevel_Mode4(14); }, "14"},
      {"lastSelectedLevel_Mode5", [](P& p) { p.LastSelectedLevel_Mode5(15); }, "15"},
      {"lastSelectedLevel_Mode6", [](P& p) { p.LastSelectedLevel_Mode6(16); }, "16"},
      {"LevelsUnlocked_Mode1",
       [](P& p) {
         // Three flags, true, false, true, pack into the bits 101, or 0x05, behind the tag 0x02
         // and the count 3; that block is "AgMAAAAF". The other three-flag rows give the same
         // text.
         p.LevelsUnlocked_Mode1({T, F, T});
       },
       "AgMAAAAF"},
      {"levelsStars_Mode1",
       [](P& p) {
         // The tag 0x01, then 1 as 01 00 00 00 and -1 as four bytes of 0xFF.
         p.LevelsStars_Mode1({1, -1});
       },
       "AQEAAAD/////"},
      {"LevelsUnlocked_Mode2",
       [](P& p) {
         p.LevelsUnlocked_Mode2({T, F, T});
       },
       "AgMAAAAF"},
      {"levelsStars_Mode2",
       [](P& p) {
         p.LevelsStars_Mode2({1, -1});
       },
       "AQEAAAD/////"},
      {"LevelsUnlocked_Mode3",
       [](P& p) {
         p.LevelsUnlocked_Mode3({T, F, T});
       },
       "AgMAAAAF"},
      {"levelsStars_Mode3",
       [](P& p) {
         p.LevelsStars_Mode3({1, -1});
       },
       "AQEAAAD/////"},
      {"LevelsUnlocked_Mode4",
       [](P& p) {
         p.LevelsUnlocked_Mode4({T, F, T});
       },
       "AgMAAAAF"},
      {"levelsStars_Mode4",
       [](P& p) {
         p.LevelsStars_Mode4({1, -1});
       },
       "AQEAAAD/////"},
      {"LevelsUnlocked_Mode5",
       [](P& p) {
         p.LevelsUnlocked_Mode5({T, F, T});
       },
       "AgMAAAAF"},
      {"levelsStars_Mode5",
       [](P& p) {
         p.LevelsStars_Mode5({1, -1});
       },
       "AQEAAAD/////"},
      {"LevelsUnlocked_Mode6",
       [](P& p) {
         p.LevelsUnlocked_Mode6({T, F, T});
       },
       "AgMAAAAF"},
      {"levelsStars_Mode6",
       [](P& p) {
         p.LevelsStars_Mode6({1, -1});
       },
       "AQEAAAD/////"},
      {"mode2Unlocked", [](P& p) { p.Mode2Unlocked(true); }, "1"},
      {"mode3Unlocked", [](P& p) { p.Mode3Unlocked(true); }, "1"},
      {"mode4Unlocked", [](P& p) { p.Mode4Unlocked(true); }, "1"},
      {"mode5Unlocked", [](P& p) { p.muiltplayerMode2(true); }, "1"},
      {"mode6Unlocked", [](P& p) { p.muiltplayerMode1(true); }, "1"},
      {"noAdsPurchased", [](P& p) { p.NoAdsPurchased(true); }, "1"},
      {"lastSelectedVehicle", [](P& p) { p.LastSelectedVehicle(21); }, "21"},
      {"vehiclesUnlocked", [](P& p) { p.VehiclesUnlocked(Flags(10, T)); }, "AgoAAAD/Aw=="},
      {"lastSelectedVehicleFormuala", [](P& p) { p.LastSelectedVehicleFormuala(22); }, "22"},
      {"vehiclesUnlockedFormuala",
       [](P& p) {
         p.VehiclesUnlockedFormuala({T, F, T});
       },
       "AgMAAAAF"},
      {"lastSelectedVehiclemoster", [](P& p) { p.LastSelectedVehiclemoster(23); }, "23"},
      {"vehiclesUnlockedmoster",
       [](P& p) {
         p.VehiclesUnlockedmoster({T, F, T});
       },
       "AgMAAAAF"},
      {"lastSelectedVehiclesupercar", [](P& p) { p.LastSelectedVehiclesupercar(24); }, "24"},
      {"vehiclesUnlockedsupercar",
       [](P& p) {
         p.VehiclesUnlockedSupercar({T, F, T});
       },
       "AgMAAAAF"},
      {"LastSelectedVehicleCityCars", [](P& p) { p.LastSelectedVehicleCityCars(25); }, "25"},
      {"VehiclesUnlockedCityCars",
       [](P& p) {
         p.VehiclesUnlockedCityCars({T, F, T});
       },
       "AgMAAAAF"},
      {"LastSelectedVehicleCityBuses", [](P& p) { p.LastSelectedVehicleCityBuses(26); }, "26"},
      {"VehiclesUnlockedCitybuses",
       [](P& p) {
         p.VehiclesUnlockedCitybuses({T, F, T});
       },
       "AgMAAAAF"},
      {"LastSelectedVehicleCityTrucks", [](P& p) { p.LastSelectedVehicleCityTrucks(27); }, "27"},
      {"VehiclesUnlockedCityTrucks",
       [](P& p) {
         p.VehiclesUnlockedCityTrucks({T, F, T});
       },
       "AgMAAAAF"},
      {"DailyRewardDay", [](P& p) { p.DailyRewardDay(6); }, "6"},
      {"ClassicMode_UnlockDateTime",
       [](P& p) { p.ClassicMode_UnlockDateTime(engine::DateTime::MinValue()); },
       "01/01/0001 00:00:00"},
      {"DynamicDailyRewardItemNumber1", [](P& p) { p.DynamicDailyRewardItemNumber1(9); }, "9"},
      {"ScheduledNotificationId", [](P& p) { p.ScheduledNotificationId(31); }, "31"},
  };
  // Collects the distinct keys. Each one is also asserted to be in kBaseRecord, so equal sizes at
  // the end mean that no key was left out.
  std::map<std::string, int> rowsOfKey;
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.key);
    ++rowsOfKey[row.key];
    TestStore store;
    DB saver;
    saver.Prefs(Base());
    // Changes the DB's own record through the reference that Prefs() returns.
    row.change(saver.Prefs());
    ASSERT_TRUE(saver.SaveRecord());
    Stored expected = kBaseRecord;
    // Has to come before the indexing below, since operator[] on a map would add a missing key and
    // hide a misspelt row.
    ASSERT_TRUE(expected.count(row.key));
    // A row whose value equals the default would pass even if the setter or the save did nothing.
    ASSERT_NE(expected[row.key].second, row.stored);
    expected[row.key].second = row.stored;
    // Compared before the load, because a load adds "LevelPlayed" to the store.
    EXPECT_EQ(Contents(), expected);

    // A fresh DB starts from defaults, so the changed value can only have come from the store.
    DB loader;
    Log::Capture log;
    loader.LoadRecord();
    EXPECT_TRUE(log.lines().empty());
    // Compares the whole record, so a load that also disturbed another field would fail.
    EXPECT_EQ(loader.Prefs(), saver.Prefs());
  }
  // Every key has its row.
  EXPECT_EQ(rowsOfKey.size(), kBaseRecord.size());
}

TEST(Record, ALoadOfAbsentKeysGivesFalseZeroAndEmptyAndKeepsTheUnlockTime) {
  TestStore store;
  // Stored as 0 so that firstRun is expected to load as false; when a DB starts in a scene, an
  // absent flag counts as 1.
  Prefs::SetInt("firstRun5", 0);
  DB db;
  // A reference into the DB, so it shows the loaded values after LoadRecord.
  Prefs_Data& p = db.Prefs();
  // These three have keys that are absent from the store. The load must overwrite them with 0, an
  // empty array and empty text instead of leaving what was there.
  p.GoldCoins(12);
  p.VehiclesUnlocked({T, T});
  p.PlayerName("Ann");
  p.RetryLifes = 9;
  p.HeroNumber = 3;
  p.NextDailyRewardTime(At(2029, 5, 6, 7, 8, 9));
  // A copy, not another reference: the load changes p, and the two times are needed as they were
  // before it.
  const Prefs_Data before = p;

  Log::Capture log;
  db.LoadRecord();
  Prefs_Data expected;  // every stored field as an empty store reads it
  // These lines undo the defaults that are not zero. Sound, music, volumes and firstRun start
  // switched on or above zero and the two numbers start at -1, but an absent key reads as false or
  // 0, not as the default.
  expected.gameAudio = expected.gameSound = expected.firstRun = false;
  expected.soundVolume = expected.musicVolume = 0.0f;
  expected.dynamicDailyRewardItemNumber1 = expected.scheduledNotificationId = 0;
  // Not stored, or not loaded: what the record held.
  expected.RetryLifes = 9;
  expected.HeroNumber = 3;
  expected.nextDailyRewardTime = before.nextDailyRewardTime;
  // An absent unlock time cannot be parsed, so the field keeps the value it had.
  expected.classicMode_unlockDateTime = before.classicMode_unlockDateTime;
  EXPECT_EQ(p, expected);
  // The absent unlock time is empty text: the one error of the load, after "LevelPlayed".
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
  EXPECT_NE(log.lines()[0].text.find("ClassicMode_UnlockDateTime"), std::string::npos);
  EXPECT_TRUE(Prefs::HasKey("LevelPlayed"));
  // The default -1 separates a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("LevelPlayed", -1), 0);
}

TEST(Record, UnlockTimeTextThatDoesNotParseEndsTheLoadWithOneErrorLine) {
  // Besides plain nonsense, the cases hold a month and a day that do not exist, digits without
  // their leading zeros, and an integer under the key, which has no text to parse.
  const struct {
    const char* note;
    std::function<void()> store;
  } kCases[] = {
      {"empty", [] { Prefs::SetString("ClassicMode_UnlockDateTime", ""); }},
      {"words", [] { Prefs::SetString("ClassicMode_UnlockDateTime", "tomorrow"); }},
      {"month 13", [] { Prefs::SetString("ClassicMode_UnlockDateTime", "13/01/2026 00:00:00"); }},
      {"30 February",
       [] { Prefs::SetString("ClassicMode_UnlockDateTime", "02/30/2026 10:00:00"); }},
      {"short digits", [] { Prefs::SetString("ClassicMode_UnlockDateTime", "1/2/2026 3:04:05"); }},
      {"a number", [] { Prefs::SetInt("ClassicMode_UnlockDateTime", 20260101); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.note);
    TestStore store;
    DB saved;
    saved.Prefs(Base());
    saved.Prefs().GoldCoins(44);
    saved.Prefs().ScheduledNotificationId(8);
    ASSERT_TRUE(saved.SaveRecord());
    // Runs after the save, which would otherwise write a good time over the bad one.
    c.store();

    DB db;
    // The new DB's own default, noted before the load, since a failed parse must leave it in
    // place.
    const engine::DateTime unlock = db.Prefs().ClassicMode_UnlockDateTime();
    Log::Capture log;
    db.LoadRecord();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
    EXPECT_NE(log.lines()[0].text.find("ClassicMode_UnlockDateTime"), std::string::npos);
    EXPECT_EQ(db.Prefs().ClassicMode_UnlockDateTime(), unlock);
    // The rest of the record still arrives: the coins, the notification id and the "LevelPlayed"
    // write are all there in spite of the bad time.
    EXPECT_EQ(db.Prefs().GoldCoins(), 44);
    EXPECT_EQ(db.Prefs().ScheduledNotificationId(), 8);
    EXPECT_EQ(Prefs::GetInt("LevelPlayed", -1), 0);
  }
}

TEST(Record, CorruptArraysLoadEmptyWithTheirLinesAndTheRestLoads) {
  TestStore store;
  DB saved;
  saved.Prefs(Base());
  saved.Prefs().VehiclesUnlocked({T, F});
  saved.Prefs().LevelsStars_Mode2({3});
  saved.Prefs().LevelsStars_Mode3({2, 2});
  ASSERT_TRUE(saved.SaveRecord());
  // Each key gets a valid block of the other kind. The lone int tag is too short for a bool block
  // and counts as corrupt; the empty bool block has a size an int block can have, so it is
  // reported as the wrong type.
  Prefs::SetString("vehiclesUnlocked", "AQ==");
  Prefs::SetString("levelsStars_Mode2", "AgAAAAA=");

  DB db;
  Log::Capture log;
  db.LoadRecord();
  // In the order of the load.
  EXPECT_EQ(log.texts(),
            (std::vector<std::string>{"levelsStars_Mode2 is not a Int32 array",
                                      "Corrupt preference file for vehiclesUnlocked"}));
  EXPECT_TRUE(db.Prefs().VehiclesUnlocked().empty());
  EXPECT_TRUE(db.Prefs().LevelsStars_Mode2().empty());
  // Mode 3 and the unlock time still load, so a bad array costs only its own field.
  EXPECT_EQ(db.Prefs().LevelsStars_Mode3(), (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(db.Prefs().ClassicMode_UnlockDateTime(), Base().classicMode_unlockDateTime);
  // The stored text stays until the next save.
  EXPECT_EQ(Prefs::GetString("vehiclesUnlocked"), "AQ==");
}

// --- in a scene

DB& SpawnDB(GameWorld& world, const std::string& prefs) {
  // prefs is JSON text placed into the scene as it is, so it must be a complete value. The closing
  // string ends the DB component, the component map, the object, the list and the scene, in that
  // order.
  world.Spawn(R"({"objects": [{"name": "DB", "components": {"DB": {"prefs": )" + prefs + "}}}]}");
  return *world.engine.FindPath("DB")->GetComponent<DB>();
}

// What "firstRun5" holds when the DB is created decides between writing the record and
// loading it.
TEST(DBInScene, TheStoredFirstRunFlagDecidesBetweenSaveAndLoad) {
  // Only a flag that reads as 1 leads to a save; 2 and -1 load just as 0 does, so the flag is
  // compared with 1 and not tested for being non-zero.
  const struct {
    const char* note;
    std::function<void()> store;
    bool saves;
  } kCases[] = {
      {"absent", [] {}, true},
      {"1", [] { Prefs::SetInt("firstRun5", 1); }, true},
      {"0", [] { Prefs::SetInt("firstRun5", 0); }, false},
      {"2", [] { Prefs::SetInt("firstRun5", 2); }, false},
      {"-1", [] { Prefs::SetInt("firstRun5", -1); }, false},
      // No integer: reads as the default, 1.
      {"the text 1", [] { Prefs::SetString("firstRun5", "1"); }, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.note);
    GameWorld world;
    // The store says 3 and the scene says 12, so the coins show which side won: 12 in both places
    // after a save, 3 after a load.
    Prefs::SetInt("goldCoins", 3);
    c.store();
    DB& db = SpawnDB(world, R"({"goldCoins": 12, "firstRun": false})");
    EXPECT_EQ(db.Prefs().GoldCoins(), c.saves ? 12 : 3);
    EXPECT_EQ(Prefs::GetInt("goldCoins"), c.saves ? 12 : 3);
    EXPECT_EQ(Prefs::HasKey("LevelPlayed"), !c.saves);
    if (c.saves) {
      // "goldCoins" belongs to the record, so storing it beforehand adds no extra key to the
      // count.
      EXPECT_EQ(Prefs::Store().Entries().size(), kBaseRecord.size());
    }
  }
}

TEST(DBInScene, SceneValuesOverTheDefaultsAreWhatAFirstRunWrites) {
  GameWorld world;
  DB& db = SpawnDB(world, R"({
      "firstRun": false, "goldCoins": 12, "soundVolume": 0.5, "playerName": "Ann",
      "vehiclesUnlocked": [true, false, true], "levelsStars_Mode1": [1, -1],
      "classicMode_unlockDateTime": "01/02/2030 03:04:05", "RetryLifes": 2})");
  // RetryLifes is set from the scene but has no key of its own, so it must not appear in the store
  // comparison below.
  EXPECT_EQ(db.Prefs().RetryLifes, 2);
  EXPECT_EQ(db.Prefs().PlayerName(), "Ann");
  Stored expected = kBaseRecord;
  // The scene's false is what gets stored, which makes the next start load instead of writing
  // again.
  expected["firstRun5"].second = "0";
  expected["goldCoins"].second = "12";
  expected["soundVolume"].second = "0.5";
  expected["playerName"].second = "Ann";
  expected["vehiclesUnlocked"].second = "AgMAAAAF";
  expected["levelsStars_Mode1"].second = "AQEAAAD/////";
  EXPECT_EQ(Contents(), expected);
}

TEST(DBInScene, BadRecordValuesInASceneAreRefusedNamingTheField) {
  // Each pair is the record value in the scene and a part of the expected error. Field names are
  // matched by case, so "firstrun" is unknown, and a bad array element is named by its index, as
  // in "[1]: " for the second one.
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"firstrun": false})", "unknown record field \"firstrun\""},
      {R"({"goldCoins": "many"})", "goldCoins: "},
      {R"({"vehiclesUnlocked": [true, 1]})", "vehiclesUnlocked: [1]: "},
      {R"({"vehiclesUnlocked": true})", "vehiclesUnlocked: expected an array"},
      {R"({"classicMode_unlockDateTime": "tomorrow"})",
       "classicMode_unlockDateTime: expected a date-time"},
      {R"(3)", "expected an object of record fields"},
  };
  for (auto [prefs, error] : kCases) {
    SCOPED_TRACE(prefs);
    GameWorld world;
    // TrySpawn returns the failure as a status, so the test can read the message.
    engine::Status built =
        world.TrySpawn(R"({"objects": [{"name": "DB", "components": {"DB": {"prefs": )" +
                       std::string(prefs) + "}}}]}");
    ASSERT_FALSE(built);
    EXPECT_NE(built.error().find("DB.prefs"), std::string::npos) << built.error();
    EXPECT_NE(built.error().find(error), std::string::npos) << built.error();
    // The scene is refused before the DB saves anything, so a bad value leaves no half-written
    // record behind.
    EXPECT_TRUE(Prefs::Store().Entries().empty());
  }
}

// Wipes the store, puts a key of someone else's in it, runs `event` and expects exactly the
// record back, beside that key.
void ExpectWholeRecordWritten(const Stored& record, const std::function<void()>& event) {
  // With the store emptied first, every record key found afterwards must have been written by the
  // event itself.
  ASSERT_TRUE(Prefs::DeleteAll());
  Prefs::SetInt("TotalLevelreward", 70);
  event();
  Stored expected = record;
  // The foreign key must keep its value: a save touches its own keys and does not clear the store.
  expected["TotalLevelreward"] = {"int", "70"};
  EXPECT_EQ(Contents(), expected);
}

TEST(DBInScene, PauseResumeAndQuitEachWriteTheWholeRecord) {
  GameWorld world;
  DB& db =
      SpawnDB(world, R"({"firstRun": false, "classicMode_unlockDateTime": "01/02/2030 03:04:05"})");
  Stored record = kBaseRecord;
  record["firstRun5"].second = "0";
  // Spawning alone has already written the record, as the store was empty and this counts as a
  // first run.
  EXPECT_EQ(Contents(), record);
  // Changes in memory reach the store at the next save.
  db.Prefs().HighScore(99);
  record["highScore"].second = "99";
  ExpectWholeRecordWritten(record, [&] { world.engine.SendAppPause(true); });
  world.Frames(2);
  // A second change before the next event shows that resume writes the current record and not a
  // copy kept from the pause.
  db.Prefs().LevelsUnlocked_Mode2({T, F, T});
  record["LevelsUnlocked_Mode2"].second = "AgMAAAAF";
  ExpectWholeRecordWritten(record, [&] { world.engine.SendAppPause(false); });
  world.Frames(2);
  ExpectWholeRecordWritten(record, [&] { world.engine.RequestQuit(); });
}

TEST(DBInScene, ADailyRewardDayWrittenDirectlySurvivesPauseResumeAndQuit) {
  // Runs the same events after both kinds of start, since the rule must not depend on how the
  // record was filled.
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "a loaded record" : "a first run's record");
    GameWorld world;
    if (loaded) {
      Prefs::SetInt("firstRun5", 0);
      Prefs::SetInt("DailyRewardDay", 1);
    }
    DB& db = SpawnDB(world, R"({"firstRun": false, "dailyRewardDay": 2})");
    // With "firstRun5" at 0 the stored day 1 replaces the scene's 2; on a first run the scene's 2
    // is written.
    EXPECT_EQ(Prefs::GetInt("DailyRewardDay"), loaded ? 1 : 2);
    EXPECT_EQ(db.Prefs().DailyRewardDay(), loaded ? 1 : 2);
    // The daily reward pays a day and moves on, writing the key itself.
    Prefs::SetInt("DailyRewardDay", 3);
    // The record still holds the old day here. A plain save would put that back over the 3, so the
    // day has to be taken from the store before the record is written.
    world.engine.SendAppPause(true);
    EXPECT_EQ(Prefs::GetInt("DailyRewardDay"), 3);
    // The record in memory takes over the new day too, not just the store.
    EXPECT_EQ(db.Prefs().DailyRewardDay(), 3);
    Prefs::SetInt("DailyRewardDay", 4);
    world.engine.SendAppPause(false);
    EXPECT_EQ(Prefs::GetInt("DailyRewardDay"), 4);
    // Zero must survive as a real value; treating it as absent would bring back the 4.
    Prefs::SetInt("DailyRewardDay", 0);
    world.engine.RequestQuit();
    EXPECT_EQ(Prefs::GetInt("DailyRewardDay"), 0);
  }
}

// The first scene, the splash, holds the record with firstRun false: the first start writes it,
// later starts load it.
TEST(DBInScene, TheFirstSceneWritesTheRecordOnceAndThenLoadsIt) {
  // Starts with an empty store, so the first load of the scene counts as a first run.
  GameWorld world;
  world.engine.LoadScene("Splash");
  world.Frames(2);
  // The scene's false is now stored, so the second load of the scene below takes the other path.
  EXPECT_EQ(Prefs::GetInt("firstRun5", -1), 0);
  // The record, and beside it only the volumes the scene's sound manager sets as it starts.
  std::set<std::string> expected = {"SoundVolume", "MusicVolume"};
  // Only the keys are compared, so the values held in the scene may change without breaking this
  // test.
  for (const auto& [key, value] : kBaseRecord) expected.insert(key);
  std::set<std::string> stored;
  for (const auto& [key, value] : Contents()) stored.insert(key);
  EXPECT_EQ(stored, expected);
  EXPECT_FALSE(Prefs::HasKey("LevelPlayed"));

  // Stands for coins earned after the first start. Writing the scene's record again would lose
  // them, and loading it brings the 5 into memory.
  Prefs::SetInt("goldCoins", 5);
  world.engine.LoadScene("Splash");
  world.Frames(2);
  // Looked up after the reload, so this is the DB of the scene now running.
  DB* db = world.engine.FindPath("DB")->GetComponent<DB>();
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(db->Prefs().GoldCoins(), 5);
  EXPECT_EQ(Prefs::GetInt("goldCoins"), 5);
  EXPECT_EQ(Prefs::GetInt("LevelPlayed", -1), 0);
}

// With firstRun left true, "firstRun5" stays 1 and every start writes the record's values.
TEST(DBInScene, WithFirstRunLeftTrueEveryStartWrites) {
  GameWorld world;
  // The prefs leave firstRun out, so it keeps its default of true and is stored as 1.
  SpawnDB(world, R"({"goldCoins": 12})");
  EXPECT_EQ(Prefs::GetInt("firstRun5"), 1);
  // Changed behind the record's back; the next start finds the flag still at 1, saves, and puts
  // the scene's 12 over it.
  Prefs::SetInt("goldCoins", 5);
  DB& later = SpawnDB(world, R"({"goldCoins": 12})");
  EXPECT_EQ(later.Prefs().GoldCoins(), 12);
  EXPECT_EQ(Prefs::GetInt("goldCoins"), 12);
  // No load ran in either start.
  EXPECT_FALSE(Prefs::HasKey("LevelPlayed"));
}

}  // namespace
