/*
 * Checks how Prefs_Data behaves in memory: the values a new record starts with, the questions it
 * answers from its arrays of unlocked flags, and the calls that open whole arrays at once. The
 * table-driven tests build a fresh record for each row, so no row sees what another one changed.
 * The lookups also get other arrays with contradicting contents, so that reading the wrong one
 * shows.
 */
#include "global/prefs_data.h"

#include <gtest/gtest.h>

#include "platform/device/clock.h"

namespace {

using Flags = std::vector<bool>;
constexpr bool T = true, F = false;

TEST(PrefsData, DefaultsAreTheRecordsOwn) {
  // The default unlock date is one day after construction, so its exact value cannot be known.
  // Reading the clock on both sides of the constructor gives the bounds it must fall between.
  const engine::DateTime before = engine::Clock().Now().AddDays(1);
  const Prefs_Data p;
  const engine::DateTime after = engine::Clock().Now().AddDays(1);
  EXPECT_TRUE(p.GameAudio());
  EXPECT_TRUE(p.GameSound());
  EXPECT_FLOAT_EQ(p.SoundVolume(), 1.0f);
  EXPECT_FLOAT_EQ(p.MusicVolume(), 0.4f);
  EXPECT_EQ(p.RetryLifes, 5);
  EXPECT_TRUE(p.FirstRun());
  EXPECT_FALSE(p.FbLoggedIn() || p.SoundMute() || p.TutorialShowed() || p.AppRated() ||
               p.UserConsent() || p.Mode2Unlocked() || p.muiltplayerMode2() ||
               p.muiltplayerMode1() || p.NoAdsPurchased());
  EXPECT_EQ(p.PlayerName(), "");
  EXPECT_TRUE(p.VehiclesUnlocked().empty() && p.LevelsStars_Mode6().empty());
  EXPECT_EQ(p.DynamicDailyRewardItemNumber1(), -1);
  EXPECT_EQ(p.ScheduledNotificationId(), -1);
  EXPECT_EQ(p.NextDailyRewardTime(), engine::DateTime::MinValue());
  EXPECT_GE(p.ClassicMode_UnlockDateTime(), before);
  EXPECT_LE(p.ClassicMode_UnlockDateTime(), after);
}

TEST(PrefsData, LastUnlockedLevelIsTheIndexBeforeTheFirstLockedOne) {
  const struct {
    int mode;
    Flags levels;  // given to that mode's array; every other array is all unlocked
    int expected;
  } kCases[] = {
      {0, {T, T, F, T}, 1},
      {0, {F, T}, -1},
      {0, {T, T, T, T}, 3},
      {0, {}, -1},
      {1, {T, F}, 0},
      {2, {T, T, T, F}, 2},
      {3, {F}, -1},
      {4, {T, T, F, F}, 1},
      {5, {T, T, T, T, T, F}, 4},
      // No such mode: 1, whatever the arrays hold.
      {6, {F}, 1},
      {7, {F}, 1},
      {-1, {F}, 1},
  };
  for (const auto& c : kCases) {
    Prefs_Data p;
    Flags* modes[] = {&p.levelsUnlocked_Mode1, &p.levelsUnlocked_Mode2, &p.levelsUnlocked_Mode3,
                      &p.levelsUnlocked_Mode4, &p.levelsUnlocked_Mode5, &p.levelsUnlocked_Mode6};
    // The other arrays are nine open entries, for which the answer would be 8. No row expects 8,
    // so reading the wrong mode's array fails the check.
    for (int m = 0; m < 6; ++m) *modes[m] = m == c.mode ? c.levels : Flags(9, true);
    // An unknown mode matches no m above, so its row goes into all six arrays here. With {F}
    // everywhere a real lookup would give -1, which tells it apart from the fixed 1.
    if (c.mode >= 6 || c.mode < 0)
      for (Flags* levels : modes) *levels = c.levels;
    EXPECT_EQ(p.Get_LastUnlockedLevelOfGameMode(c.mode), c.expected) << "mode " << c.mode;
  }
}

TEST(PrefsData, LockedItemIndexCountsTheLockedEntriesFromOne) {
  // The answer is the index of the val-th locked entry. In {T, F, T, F} the locked ones are at 1
  // and 3, so val 2 gives 3. With val 3 there are too few, and 0 or less matches none, so these
  // give -1.
  const struct {
    Flags vehicles;
    int val, expected;
  } kCases[] = {
      {{T, F, T, F}, 2, 3},   {{T, F, T, F}, 1, 1}, {{T, F, T, F}, 3, -1}, {{T, F, T, F}, 0, -1},
      {{T, F, T, F}, -2, -1}, {{F}, 1, 0},          {{}, 1, -1},           {{T, T}, 1, -1},
  };
  for (const auto& c : kCases) {
    Prefs_Data p;
    p.VehiclesUnlocked(c.vehicles);
    // If these locked entries were counted, the {T, T} row would give 0 instead of -1.
    p.vehiclesUnlockedSupercar = Flags(4, false);  // never consulted
    EXPECT_EQ(p.GetLockedItemIndex(c.val), c.expected) << c.val;
  }
}

TEST(PrefsData, AllCarsUnlockedAsksTheBaseArrayOnly) {
  Prefs_Data p;
  // The base array is still empty, and empty counts as all unlocked.
  p.vehiclesUnlockedFormuala = {F};
  EXPECT_TRUE(p.AreAllCarsUnlocked());
  p.vehiclesUnlocked = {T, T};
  EXPECT_TRUE(p.AreAllCarsUnlocked());
  p.vehiclesUnlocked = {T, F};
  EXPECT_FALSE(p.AreAllCarsUnlocked());
}

// Which arrays each bulk unlock opens; the others stay as they were.
TEST(PrefsData, BulkUnlocksOpenTheirArraysInMemory) {
  // The values index arrays[] below, so both must keep the same order.
  enum Array {
    Base,
    F1,
    Monster,
    Supercar,
    CityCars,
    Buses,
    Trucks,
    L1,
    L2,
    L3,
    L4,
    L5,
    L6,
    kCount
  };
  const struct {
    const char* name;
    void (Prefs_Data::*unlock)();
    std::vector<Array> opened;
  } kCases[] = {
      {"unlockAllSuperCar", &Prefs_Data::unlockAllSuperCar, {Base}},
      {"unlockAllF1", &Prefs_Data::unlockAllF1, {F1}},
      {"unlockAllMonsterTrucks", &Prefs_Data::unlockAllMonsterTrucks, {Monster}},
      {"UnlockAllVehicles",
       &Prefs_Data::UnlockAllVehicles,
       {Base, F1, Monster, Supercar, Buses, Trucks}},
      {"UnlockAllLevels", &Prefs_Data::UnlockAllLevels, {L1, L2, L3, L4, L5, L6}},
  };
  for (const auto& c : kCases) {
    Prefs_Data p;
    Flags* arrays[kCount] = {
        &p.vehiclesUnlocked,           &p.vehiclesUnlockedFormuala, &p.vehiclesUnlockedmoster,
        &p.vehiclesUnlockedSupercar,   &p.vehiclesUnlockedCityCars, &p.vehiclesUnlockedCitybuses,
        &p.vehiclesUnlockedCityTrucks, &p.levelsUnlocked_Mode1,     &p.levelsUnlocked_Mode2,
        &p.levelsUnlocked_Mode3,       &p.levelsUnlocked_Mode4,     &p.levelsUnlocked_Mode5,
        &p.levelsUnlocked_Mode6};
    for (Flags* a : arrays) *a = {T, F, F};
    (p.*c.unlock)();
    for (int a = 0; a < kCount; ++a) {
      const bool opened = std::find(c.opened.begin(), c.opened.end(), a) != c.opened.end();
      // The parentheses keep the commas inside the braces from splitting the macro's arguments.
      EXPECT_EQ(*arrays[a], (opened ? Flags{T, T, T} : Flags{T, F, F})) << c.name << " array " << a;
    }
  }
}

}  // namespace
