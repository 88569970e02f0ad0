#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>

#include "global/db.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "store/must_open.h"
#include "store/temp_dir.h"
#include "support/kill_harness.h"

using engine::Prefs;

namespace {

// A record whose every stored field tells which save wrote it. The daily reward day is the
// daily reward's, not the record's, so it stays put.
Prefs_Data Generation(int32_t g) {
  Prefs_Data p;
  const bool odd = g % 2 == 1;
  const std::vector<bool> flags = {odd, !odd, true, odd};
  const std::vector<int32_t> stars = {g, -g, g % 3};
  for (bool* b :
       {&p.gameAudio, &p.gameSound, &p.fbLoggedIn, &p.soundMute, &p.firstRun, &p.tutorialShowed,
        &p.appRated, &p.userConsent, &p.mode2Unlocked, &p.mode3Unlocked, &p.mode4Unlocked,
        &p.MuiltplayerMode2, &p.MuiltPlayerMode1, &p.noAdsPurchased})
    *b = odd;
  for (int* i : {&p.goldCoins,
                 &p.highScore,
                 &p.lastLevelStartAnimation,
                 &p.lastSelectedGameMode,
                 &p.lastSelectedGameModeCar,
                 &p.lastSelectedLevel_Mode1,
                 &p.lastSelectedLevel_Mode2,
                 &p.lastSelectedLevel_Mode3,
                 &p.lastSelectedLevel_Mode4,
                 &p.lastSelectedLevel_Mode5,
                 &p.lastSelectedLevel_Mode6,
                 &p.lastSelectedVehicle,
                 &p.lastSelectedVehicleFormuala,
                 &p.lastSelectedVehiclemoster,
                 &p.lastSelectedVehiclesupercar,
                 &p.lastSelectedVehicleCityCars,
                 &p.lastSelectedVehicleCityBuses,
                 &p.lastSelectedVehicleCityTrucks,
                 &p.dynamicDailyRewardItemNumber1,
                 &p.scheduledNotificationId})
    *i = g;
  p.soundVolume = static_cast<float>(g);
  p.musicVolume = static_cast<float>(-g);
  p.playerName = "player " + std::to_string(g);
  for (std::vector<bool>* a :
       {&p.levelsUnlocked_Mode1, &p.levelsUnlocked_Mode2, &p.levelsUnlocked_Mode3,
        &p.levelsUnlocked_Mode4, &p.levelsUnlocked_Mode5, &p.levelsUnlocked_Mode6,
        &p.vehiclesUnlocked, &p.vehiclesUnlockedFormuala, &p.vehiclesUnlockedmoster,
        &p.vehiclesUnlockedSupercar, &p.vehiclesUnlockedCityCars, &p.vehiclesUnlockedCitybuses,
        &p.vehiclesUnlockedCityTrucks})
    *a = std::vector<bool>(flags.begin(), flags.begin() + 1 + g % 4);
  for (std::vector<int32_t>* a : {&p.levelsStars_Mode1, &p.levelsStars_Mode2, &p.levelsStars_Mode3,
                                  &p.levelsStars_Mode4, &p.levelsStars_Mode5, &p.levelsStars_Mode6})
    *a = stars;
  p.dailyRewardDay = 0;
  p.classicMode_unlockDateTime = *engine::DateTime::FromCivil(2030, 1, 1) +
                                 engine::TimeSpan(int64_t{g} * engine::TimeSpan::kTicksPerSecond);
  return p;
}

// The keys a whole record puts in a store, and the one its load adds.
std::set<std::string> RecordKeys() {
  auto scratch = engine::PreferenceStore::InMemory();
  Prefs::Binding binding(*scratch);
  DB db;
  EXPECT_TRUE(db.SaveRecord());
  db.LoadRecord();
  std::set<std::string> keys;
  for (const auto& e : scratch->Entries()) keys.insert(e.key);
  return keys;
}

// The saver: writes generation after generation of the record, from the one after what the
// file holds, telling the parent each number once its save has returned. Never returns.
[[noreturn]] void SaveGenerations(const std::filesystem::path& file, int report) {
  auto store = MustOpen(file);
  Prefs::Binding binding(*store);
  DB db;
  for (int32_t g = store->GetInt("goldCoins") + 1;; ++g) {
    db.Prefs(Generation(g));
    if (!db.SaveRecord()) _exit(2);
    if (write(report, &g, sizeof g) != sizeof g) _exit(3);
  }
}

// A saver killed at random moments, mostly in the middle of a save: what the file holds
// afterwards is always one whole record, the last acknowledged or the one being written.
TEST(RecordDurability, AKillMidSaveLeavesTheOldOrTheNewRecordWhole) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite3";
  const std::set<std::string> recordKeys = RecordKeys();
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMs(5, 40);
  int32_t acknowledged = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const KillRun run = RunAndKill([&](int report) { SaveGenerations(file, report); }, acknowledged,
                                   std::chrono::milliseconds(delayMs(random)));
    ASSERT_TRUE(run.killed) << "the saver stopped by itself, status " << run.status;
    acknowledged = run.acknowledged;

    engine::Log::Capture log;
    auto store = MustOpen(file);
    Prefs::Binding binding(*store);
    if (acknowledged == 0 && store->Entries().empty()) continue;  // killed before any save
    DB loaded;
    loaded.LoadRecord();
    ASSERT_FALSE(log.HasErrors()) << log.texts()[0];
    std::set<std::string> keys;
    for (const auto& e : store->Entries()) keys.insert(e.key);
    ASSERT_EQ(keys, recordKeys);
    const int32_t g = loaded.Prefs().GoldCoins();
    ASSERT_GE(g, acknowledged);
    ASSERT_LE(g, acknowledged + 1);
    ASSERT_EQ(loaded.Prefs(), Generation(g)) << "generation " << g;
    acknowledged = g;
  }
  EXPECT_GT(acknowledged, 40);
}

}  // namespace
