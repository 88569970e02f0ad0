/*
 * Holds the player's settings, progress, unlocks and purchase flag in one value type that can be
 * copied and compared whole. Game code uses the get and set pairs or the public fields, and both
 * touch memory alone; DB carries the record to and from the store. A scene can also fill the
 * fields by name, through the table in prefs_data_fields.cpp, so a field added or renamed here
 * needs its entry there. Progress lies in parallel groups, one per mode and one per vehicle kind,
 * and the queries and bulk unlocks at the end work on the unlock arrays of those groups.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/date_time.h"

// The saved player record: one instance, owned by DB, which stores the fields that have a key
// and reads them back (db.cpp has the keys). Every property is a plain get and set of the field
// it is named after; the fields without one, and nextDailyRewardTime, are not stored. Defaults are
// the record's own; a scene may give others (the "prefs" field of DB).
struct Prefs_Data {
  // Local time now plus one day, the unlock time of a record made today.
  static engine::DateTime DefaultUnlockTime();

  // The initializers below also serve records that come from a scene: the scene reader assigns
  // only the fields it finds named, so a field the scene leaves out keeps the value given here.
  bool gameAudio = true;
  bool gameSound = true;
  // Neither volume is clamped, here or in its setter, so a caller has to pass a value already in
  // the range the audio code expects.
  float soundVolume = 1.0f;
  float musicVolume = 0.4f;
  int goldCoins = 0;
  int highScore = 0;
  // Has no property, unlike its neighbours, so code reads and writes the field itself.
  int RetryLifes = 5;
  std::string playerName;
  bool fbLoggedIn = false;
  // Independent of gameSound and the two volumes: setting it changes none of them, so the old
  // volume is still there once the mute is lifted.
  bool soundMute = false;
  // While this is true, DB writes the record at each start instead of loading it. Setting it to
  // false has to reach the store through a save, and the scene's value has to be false as well,
  // before a start loads the player's progress.
  bool firstRun = true;
  bool tutorialShowed = false;
  bool appRated = false;
  bool userConsent = false;
  int lastLevelStartAnimation = 0;
  int lastSelectedGameMode = 0;
  int lastSelectedGameModeCar = 0;
  // One selected level per mode, kept apart so that switching modes does not lose the choice made
  // in another. The setters do not check the value against the length or the flags of that mode's
  // levelsUnlocked array.
  int lastSelectedLevel_Mode1 = 0;
  int lastSelectedLevel_Mode2 = 0;
  int lastSelectedLevel_Mode3 = 0;
  int lastSelectedLevel_Mode4 = 0;
  int lastSelectedLevel_Mode5 = 0;
  int lastSelectedLevel_Mode6 = 0;
  // A number of its own, not derived from levelsUnlocked_Mode1. Get_LastUnlockedLevelOfGameMode
  // goes by the array's length and never looks at this, so changing one does not adjust the other.
  // The same holds for the other five modes.
  int TotalorginalLevelsMode1 = 0;
  // Indexed by 0-based level, true for unlocked. Empty until a scene, a load or a setter fills it,
  // and an empty array makes the last unlocked level -1.
  std::vector<bool> levelsUnlocked_Mode1;
  // Indexed separately from the unlock flags. No method here keeps the two arrays at one length,
  // so check the size of the one being read.
  std::vector<int32_t> levelsStars_Mode1;
  int TotalorginalLevelsMode2 = 0;
  std::vector<bool> levelsUnlocked_Mode2;
  std::vector<int32_t> levelsStars_Mode2;
  int TotalorginalLevelsMode3 = 0;
  std::vector<bool> levelsUnlocked_Mode3;
  std::vector<int32_t> levelsStars_Mode3;
  int TotalorginalLevelsMode4 = 0;
  std::vector<bool> levelsUnlocked_Mode4;
  std::vector<int32_t> levelsStars_Mode4;
  int TotalorginalLevelsMode5 = 0;
  std::vector<bool> levelsUnlocked_Mode5;
  std::vector<int32_t> levelsStars_Mode5;
  int TotalorginalLevelsMode6 = 0;
  std::vector<bool> levelsUnlocked_Mode6;
  std::vector<int32_t> levelsStars_Mode6;
  // The mode flags stand apart from the level arrays: UnlockAllLevels opens every level of every
  // mode but leaves these three as they are.
  bool mode2Unlocked = false;
  bool mode3Unlocked = false;
  bool mode4Unlocked = false;
  bool MuiltplayerMode2 = false;
  // Spelt with a capital P, unlike MuiltplayerMode2. The scene table repeats both spellings and
  // matches them case by case, so tidying the name here would break scenes that use it.
  bool MuiltPlayerMode1 = false;
  bool noAdsPurchased = false;
  int lastSelectedVehicle = 0;
  // The one vehicle array that GetLockedItemIndex and AreAllCarsUnlocked look at; the other
  // vehicle arrays have no influence on their answers.
  std::vector<bool> vehiclesUnlocked;
  int lastSelectedVehicleFormuala = 0;
  std::vector<bool> vehiclesUnlockedFormuala;
  int lastSelectedVehiclemoster = 0;
  std::vector<bool> vehiclesUnlockedmoster;
  int lastSelectedVehiclesupercar = 0;
  std::vector<bool> vehiclesUnlockedSupercar;
  int lastSelectedVehicleCityCars = 0;
  std::vector<bool> vehiclesUnlockedCityCars;
  int lastSelectedVehicleCityBuses = 0;
  std::vector<bool> vehiclesUnlockedCitybuses;
  int lastSelectedVehicleCityTrucks = 0;
  std::vector<bool> vehiclesUnlockedCityTrucks;
  // A copy of the day stored under PrefKeys::kDailyRewardDay, which the daily reward writes
  // directly, so between saves this copy can lag behind the store.
  int dailyRewardDay = 0;
  engine::DateTime nextDailyRewardTime;  // the smallest date-time; not stored
  // Evaluated anew for each record built from defaults, so two such records made at different
  // moments can differ here. A copied record keeps the time of its source.
  engine::DateTime classicMode_unlockDateTime = DefaultUnlockTime();
  // Starts at -1 rather than 0, as scheduledNotificationId does, which keeps a real 0 distinct
  // from the starting value.
  int dynamicDailyRewardItemNumber1 = -1;
  int scheduledNotificationId = -1;
  // From here down the fields have no property. They can still be set from a scene and still count
  // in the comparison below.
  int HeroNumber = 0;
  int Levels = 0;
  int CheckPoint = 0;
  int AnimalHero = 0;
  int AnimslModeLevel = 0;
  bool FetchDataComplete = false;
  bool LoadAd = false;
  bool analyticsDependenciesChecked = false;
  bool analyticsInitialized = false;

  // Compares every field, including those that are not stored, and the floats exactly. A record
  // that was saved and loaded again can therefore differ from its source through
  // nextDailyRewardTime alone.
  friend bool operator==(const Prefs_Data&, const Prefs_Data&) = default;

  // --- properties
  bool GameAudio() const { return gameAudio; }
  void GameAudio(bool value) { gameAudio = value; }
  bool GameSound() const { return gameSound; }
  void GameSound(bool value) { gameSound = value; }
  float SoundVolume() const { return soundVolume; }
  void SoundVolume(float value) { soundVolume = value; }
  float MusicVolume() const { return musicVolume; }
  void MusicVolume(float value) { musicVolume = value; }
  int GoldCoins() const { return goldCoins; }
  void GoldCoins(int value) { goldCoins = value; }
  int HighScore() const { return highScore; }
  void HighScore(int value) { highScore = value; }
  const std::string& PlayerName() const { return playerName; }
  // Takes its argument by value and moves it in, so a caller that is done with its string can pass
  // it with std::move and avoid a copy. The array setters below follow the same pattern.
  void PlayerName(std::string value) { playerName = std::move(value); }
  bool FbLoggedIn() const { return fbLoggedIn; }
  void FbLoggedIn(bool value) { fbLoggedIn = value; }
  bool SoundMute() const { return soundMute; }
  void SoundMute(bool value) { soundMute = value; }
  bool FirstRun() const { return firstRun; }
  void FirstRun(bool value) { firstRun = value; }
  bool TutorialShowed() const { return tutorialShowed; }
  void TutorialShowed(bool value) { tutorialShowed = value; }
  bool AppRated() const { return appRated; }
  void AppRated(bool value) { appRated = value; }
  bool UserConsent() const { return userConsent; }
  void UserConsent(bool value) { userConsent = value; }
  int LastLevelStartAnimation() const { return lastLevelStartAnimation; }
  void LastLevelStartAnimation(int value) { lastLevelStartAnimation = value; }
  int LastSelectedGameMode() const { return lastSelectedGameMode; }
  void LastSelectedGameMode(int value) { lastSelectedGameMode = value; }
  int LastSelectedGameModeCar() const { return lastSelectedGameModeCar; }
  void LastSelectedGameModeCar(int value) { lastSelectedGameModeCar = value; }
  int LastSelectedLevel_Mode1() const { return lastSelectedLevel_Mode1; }
  void LastSelectedLevel_Mode1(int value) { lastSelectedLevel_Mode1 = value; }
  int LastSelectedLevel_Mode2() const { return lastSelectedLevel_Mode2; }
  void LastSelectedLevel_Mode2(int value) { lastSelectedLevel_Mode2 = value; }
  int LastSelectedLevel_Mode3() const { return lastSelectedLevel_Mode3; }
  void LastSelectedLevel_Mode3(int value) { lastSelectedLevel_Mode3 = value; }
  int LastSelectedLevel_Mode4() const { return lastSelectedLevel_Mode4; }
  void LastSelectedLevel_Mode4(int value) { lastSelectedLevel_Mode4 = value; }
  int LastSelectedLevel_Mode5() const { return lastSelectedLevel_Mode5; }
  void LastSelectedLevel_Mode5(int value) { lastSelectedLevel_Mode5 = value; }
  int LastSelectedLevel_Mode6() const { return lastSelectedLevel_Mode6; }
  void LastSelectedLevel_Mode6(int value) { lastSelectedLevel_Mode6 = value; }
  // Returns a reference to the live array, not a snapshot. A later set or bulk unlock shows
  // through it, and a set invalidates iterators taken from it; copy the array to keep the old
  // state.
  const std::vector<bool>& LevelsUnlocked_Mode1() const { return levelsUnlocked_Mode1; }
  // Replaces the whole array, length included. To unlock one level, copy the current array, change
  // the entry and pass the copy back, or write to the public field.
  void LevelsUnlocked_Mode1(std::vector<bool> value) { levelsUnlocked_Mode1 = std::move(value); }
  const std::vector<int32_t>& LevelsStars_Mode1() const { return levelsStars_Mode1; }
  void LevelsStars_Mode1(std::vector<int32_t> value) { levelsStars_Mode1 = std::move(value); }
  const std::vector<bool>& LevelsUnlocked_Mode2() const { return levelsUnlocked_Mode2; }
  void LevelsUnlocked_Mode2(std::vector<bool> value) { levelsUnlocked_Mode2 = std::move(value); }
  const std::vector<int32_t>& LevelsStars_Mode2() const { return levelsStars_Mode2; }
  void LevelsStars_Mode2(std::vector<int32_t> value) { levelsStars_Mode2 = std::move(value); }
  const std::vector<bool>& LevelsUnlocked_Mode3() const { return levelsUnlocked_Mode3; }
  void LevelsUnlocked_Mode3(std::vector<bool> value) { levelsUnlocked_Mode3 = std::move(value); }
  const std::vector<int32_t>& LevelsStars_Mode3() const { return levelsStars_Mode3; }
  void LevelsStars_Mode3(std::vector<int32_t> value) { levelsStars_Mode3 = std::move(value); }
  const std::vector<bool>& LevelsUnlocked_Mode4() const { return levelsUnlocked_Mode4; }
  void LevelsUnlocked_Mode4(std::vector<bool> value) { levelsUnlocked_Mode4 = std::move(value); }
  const std::vector<int32_t>& LevelsStars_Mode4() const { return levelsStars_Mode4; }
  void LevelsStars_Mode4(std::vector<int32_t> value) { levelsStars_Mode4 = std::move(value); }
  const std::vector<bool>& LevelsUnlocked_Mode5() const { return levelsUnlocked_Mode5; }
  void LevelsUnlocked_Mode5(std::vector<bool> value) { levelsUnlocked_Mode5 = std::move(value); }
  const std::vector<int32_t>& LevelsStars_Mode5() const { return levelsStars_Mode5; }
  void LevelsStars_Mode5(std::vector<int32_t> value) { levelsStars_Mode5 = std::move(value); }
  const std::vector<bool>& LevelsUnlocked_Mode6() const { return levelsUnlocked_Mode6; }
  void LevelsUnlocked_Mode6(std::vector<bool> value) { levelsUnlocked_Mode6 = std::move(value); }
  const std::vector<int32_t>& LevelsStars_Mode6() const { return levelsStars_Mode6; }
  void LevelsStars_Mode6(std::vector<int32_t> value) { levelsStars_Mode6 = std::move(value); }
  bool Mode2Unlocked() const { return mode2Unlocked; }
  void Mode2Unlocked(bool value) { mode2Unlocked = value; }
  bool Mode3Unlocked() const { return mode3Unlocked; }
  void Mode3Unlocked(bool value) { mode3Unlocked = value; }
  bool Mode4Unlocked() const { return mode4Unlocked; }
  void Mode4Unlocked(bool value) { mode4Unlocked = value; }
  // Begins with a small letter because a member function cannot share its name with the data
  // member MuiltplayerMode2.
  bool muiltplayerMode2() const { return MuiltplayerMode2; }
  void muiltplayerMode2(bool value) { MuiltplayerMode2 = value; }
  bool muiltplayerMode1() const { return MuiltPlayerMode1; }
  void muiltplayerMode1(bool value) { MuiltPlayerMode1 = value; }
  bool NoAdsPurchased() const { return noAdsPurchased; }
  void NoAdsPurchased(bool value) { noAdsPurchased = value; }
  int LastSelectedVehicle() const { return lastSelectedVehicle; }
  void LastSelectedVehicle(int value) { lastSelectedVehicle = value; }
  const std::vector<bool>& VehiclesUnlocked() const { return vehiclesUnlocked; }
  void VehiclesUnlocked(std::vector<bool> value) { vehiclesUnlocked = std::move(value); }
  int LastSelectedVehicleFormuala() const { return lastSelectedVehicleFormuala; }
  void LastSelectedVehicleFormuala(int value) { lastSelectedVehicleFormuala = value; }
  const std::vector<bool>& VehiclesUnlockedFormuala() const { return vehiclesUnlockedFormuala; }
  void VehiclesUnlockedFormuala(std::vector<bool> value) {
    vehiclesUnlockedFormuala = std::move(value);
  }
  int LastSelectedVehiclemoster() const { return lastSelectedVehiclemoster; }
  void LastSelectedVehiclemoster(int value) { lastSelectedVehiclemoster = value; }
  const std::vector<bool>& VehiclesUnlockedmoster() const { return vehiclesUnlockedmoster; }
  void VehiclesUnlockedmoster(std::vector<bool> value) {
    vehiclesUnlockedmoster = std::move(value);
  }
  int LastSelectedVehiclesupercar() const { return lastSelectedVehiclesupercar; }
  void LastSelectedVehiclesupercar(int value) { lastSelectedVehiclesupercar = value; }
  const std::vector<bool>& VehiclesUnlockedSupercar() const { return vehiclesUnlockedSupercar; }
  void VehiclesUnlockedSupercar(std::vector<bool> value) {
    vehiclesUnlockedSupercar = std::move(value);
  }
  int LastSelectedVehicleCityCars() const { return lastSelectedVehicleCityCars; }
  void LastSelectedVehicleCityCars(int value) { lastSelectedVehicleCityCars = value; }
  const std::vector<bool>& VehiclesUnlockedCityCars() const { return vehiclesUnlockedCityCars; }
  void VehiclesUnlockedCityCars(std::vector<bool> value) {
    vehiclesUnlockedCityCars = std::move(value);
  }
  int LastSelectedVehicleCityBuses() const { return lastSelectedVehicleCityBuses; }
  void LastSelectedVehicleCityBuses(int value) { lastSelectedVehicleCityBuses = value; }
  const std::vector<bool>& VehiclesUnlockedCitybuses() const { return vehiclesUnlockedCitybuses; }
  void VehiclesUnlockedCitybuses(std::vector<bool> value) {
    vehiclesUnlockedCitybuses = std::move(value);
  }
  int LastSelectedVehicleCityTrucks() const { return lastSelectedVehicleCityTrucks; }
  void LastSelectedVehicleCityTrucks(int value) { lastSelectedVehicleCityTrucks = value; }
  const std::vector<bool>& VehiclesUnlockedCityTrucks() const { return vehiclesUnlockedCityTrucks; }
  void VehiclesUnlockedCityTrucks(std::vector<bool> value) {
    vehiclesUnlockedCityTrucks = std::move(value);
  }
  int DailyRewardDay() const { return dailyRewardDay; }
  // Changes the copy in memory only. A save first takes the stored day into the record, so a day
  // that is set here and not under its preference key is overwritten by the stored one.
  void DailyRewardDay(int value) { dailyRewardDay = value; }
  engine::DateTime NextDailyRewardTime() const { return nextDailyRewardTime; }
  // A time set here is gone after a restart, as the store does not hold it, whereas
  // ClassicMode_UnlockDateTime survives through its key.
  void NextDailyRewardTime(engine::DateTime value) { nextDailyRewardTime = value; }
  engine::DateTime ClassicMode_UnlockDateTime() const { return classicMode_unlockDateTime; }
  void ClassicMode_UnlockDateTime(engine::DateTime value) { classicMode_unlockDateTime = value; }
  int DynamicDailyRewardItemNumber1() const { return dynamicDailyRewardItemNumber1; }
  void DynamicDailyRewardItemNumber1(int value) { dynamicDailyRewardItemNumber1 = value; }
  int ScheduledNotificationId() const { return scheduledNotificationId; }
  void ScheduledNotificationId(int value) { scheduledNotificationId = value; }

  // --- queries and bulk unlocks, in memory only; the store sees them at the next save
  // The index before the first locked level of mode 0 to 5 (levelsUnlocked_Mode1 to _Mode6):
  // -1 when level 0 is locked, length - 1 when none is; 1 for any other mode.
  int Get_LastUnlockedLevelOfGameMode(int _mode) const;
  // The index of the `_val`-th locked entry of vehiclesUnlocked (1 is the first); -1 when
  // there are fewer or `_val` is below 1.
  int GetLockedItemIndex(int _val) const;
  // Every entry of vehiclesUnlocked is true (so an empty array is).
  bool AreAllCarsUnlocked() const;
  // vehiclesUnlocked, the base array (not vehiclesUnlockedSupercar).
  void unlockAllSuperCar();
  // Sets vehiclesUnlockedFormuala alone, and like the other bulk unlocks it keeps the array's
  // length.
  void unlockAllF1();
  // Sets vehiclesUnlockedmoster alone.
  void unlockAllMonsterTrucks();
  // Every vehicle array but vehiclesUnlockedCityCars.
  void UnlockAllVehicles();
  // Fills all six levelsUnlocked arrays and leaves stars and selected levels untouched. With 10
  // levels in a mode, Get_LastUnlockedLevelOfGameMode then gives 9 for it.
  void UnlockAllLevels();
};
