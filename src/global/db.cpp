/*
 * Mirrors the player's record between the prefs member and the preference store. OnCreate either
 * writes the record out or reads it in, depending on the stored first-run flag; after that,
 * pausing and quitting save it whole. Between saves prefs is the working copy, so a value written
 * straight to the store under one of these keys is overwritten by the next save, except for the
 * daily reward day, which is taken from the store first. SaveRecord and LoadRecord are two
 * hand-kept lists that must agree on key, type and field.
 */
#include "global/db.h"

#include "global/array_prefs.h"
#include "global/date_time_prefs.h"
#include "global/pref_keys.h"
#include "global/prefs_data_fields.h"
#include "platform/core/log.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"

using engine::Prefs;

namespace {

// Changing this text would make an existing store look like a first run, and OnCreate would then
// write prefs over the saved record.
constexpr char kFirstRun[] = "firstRun5";
constexpr char kUnlockDateTime[] = "ClassicMode_UnlockDateTime";

// Flags are true exactly when they hold 1; int and float fields read 0 when absent.
bool Flag(const char* key) {
  return Prefs::GetInt(key) == 1;
}

}  // namespace

void DB::OnCreate() {
  // The default of 1 makes an absent key count as a first run, so prefs is saved as it stands.
  // Later launches follow the firstRun field as last saved: 1 saves again, anything else loads.
  if (Prefs::GetInt(kFirstRun, 1) == 1)
    SaveRecord();
  else
    LoadRecord();
}

// The flag is ignored, so the record is saved whatever value it has.
void DB::OnAppPause(bool) {
  SaveRecord();
}

void DB::OnAppQuit() {
  SaveRecord();
}

bool DB::SaveRecord() {
  // The same key is also open to writers outside this class through Constants::DailyRewardDay, so
  // the stored day wins. With 2 in prefs and 3 in the store, 3 is kept; without this step the save
  // would put the day back to 2. It also means that changing only prefs.dailyRewardDay has no
  // effect once the key exists.
  if (Prefs::HasKey(PrefKeys::kDailyRewardDay))
    prefs.dailyRewardDay = Prefs::GetInt(PrefKeys::kDailyRewardDay);
  const Prefs_Data& p = prefs;
  // One batch holds the whole record, so it is committed together. The results of the single
  // writes are not looked at; the caller gets what Batch returns.
  return Prefs::Batch([&p] {
    ArrayPrefs::SetBool("gameAudio", p.gameAudio);
    ArrayPrefs::SetBool("gameSound", p.gameSound);
    Prefs::SetFloat("soundVolume", p.soundVolume);
    Prefs::SetFloat("musicVolume", p.musicVolume);
    Prefs::SetInt("goldCoins", p.goldCoins);
    Prefs::SetInt("highScore", p.highScore);
    Prefs::SetString("playerName", p.playerName);
    ArrayPrefs::SetBool("fbLoggedIn", p.fbLoggedIn);
    ArrayPrefs::SetBool("soundMute", p.soundMute);
    // This decides which way OnCreate goes at the next launch.
    ArrayPrefs::SetBool(kFirstRun, p.firstRun);
    ArrayPrefs::SetBool("tutorialShowed", p.tutorialShowed);
    ArrayPrefs::SetBool("appRated", p.appRated);
    ArrayPrefs::SetBool("userConsent", p.userConsent);
    Prefs::SetInt("lastLevelStartAnimation", p.lastLevelStartAnimation);
    Prefs::SetInt("lastSelectedGameMode", p.lastSelectedGameMode);
    Prefs::SetInt("lastSelectedGameModeCar", p.lastSelectedGameModeCar);
    Prefs::SetInt("lastSelectedLevel_Mode1", p.lastSelectedLevel_Mode1);
    Prefs::SetInt("lastSelectedLevel_Mode2", p.lastSelectedLevel_Mode2);
    Prefs::SetInt("lastSelectedLevel_Mode3", p.lastSelectedLevel_Mode3);
    Prefs::SetInt("lastSelectedLevel_Mode4", p.lastSelectedLevel_Mode4);
    Prefs::SetInt("lastSelectedLevel_Mode5", p.lastSelectedLevel_Mode5);
    Prefs::SetInt("lastSelectedLevel_Mode6", p.lastSelectedLevel_Mode6);
    // Keys must match those in LoadRecord letter for letter, and their capitals vary:
    // "LevelsUnlocked_Mode1" but "levelsStars_Mode1". A key changed on one side only would load as
    // an empty array, and one changed on both sides would leave behind what players have already
    // saved.
    ArrayPrefs::SetBoolArray("LevelsUnlocked_Mode1", p.levelsUnlocked_Mode1);
    ArrayPrefs::SetIntArray("levelsStars_Mode1", p.levelsStars_Mode1);
    ArrayPrefs::SetBoolArray("LevelsUnlocked_Mode2", p.levelsUnlocked_Mode2);
    ArrayPrefs::SetIntArray("levelsStars_Mode2", p.levelsStars_Mode2);
    ArrayPrefs::SetBoolArray("LevelsUnlocked_Mode3", p.levelsUnlocked_Mode3);
    ArrayPrefs::SetIntArray("levelsStars_Mode3", p.levelsStars_Mode3);
    ArrayPrefs::SetBoolArray("LevelsUnlocked_Mode4", p.levelsUnlocked_Mode4);
    ArrayPrefs::SetIntArray("levelsStars_Mode4", p.levelsStars_Mode4);
    ArrayPrefs::SetBoolArray("LevelsUnlocked_Mode5", p.levelsUnlocked_Mode5);
    ArrayPrefs::SetIntArray("levelsStars_Mode5", p.levelsStars_Mode5);
    ArrayPrefs::SetBoolArray("LevelsUnlocked_Mode6", p.levelsUnlocked_Mode6);
    ArrayPrefs::SetIntArray("levelsStars_Mode6", p.levelsStars_Mode6);
    ArrayPrefs::SetBool("mode2Unlocked", p.mode2Unlocked);
    ArrayPrefs::SetBool("mode3Unlocked", p.mode3Unlocked);
    ArrayPrefs::SetBool("mode4Unlocked", p.mode4Unlocked);
    // The key and field names differ for these two: "mode5Unlocked" holds MuiltplayerMode2 and
    // "mode6Unlocked" holds MuiltPlayerMode1. LoadRecord pairs them the same way, and swapping
    // them on one side would exchange the two unlocks.
    ArrayPrefs::SetBool("mode5Unlocked", p.MuiltplayerMode2);
    ArrayPrefs::SetBool("mode6Unlocked", p.MuiltPlayerMode1);
    ArrayPrefs::SetBool("noAdsPurchased", p.noAdsPurchased);
    Prefs::SetInt("lastSelectedVehicle", p.lastSelectedVehicle);
    ArrayPrefs::SetBoolArray("vehiclesUnlocked", p.vehiclesUnlocked);
    Prefs::SetInt("lastSelectedVehicleFormuala", p.lastSelectedVehicleFormuala);
    ArrayPrefs::SetBoolArray("vehiclesUnlockedFormuala", p.vehiclesUnlockedFormuala);
    Prefs::SetInt("lastSelectedVehiclemoster", p.lastSelectedVehiclemoster);
    ArrayPrefs::SetBoolArray("vehiclesUnlockedmoster", p.vehiclesUnlockedmoster);
    Prefs::SetInt("lastSelectedVehiclesupercar", p.lastSelectedVehiclesupercar);
    ArrayPrefs::SetBoolArray("vehiclesUnlockedsupercar", p.vehiclesUnlockedSupercar);
    Prefs::SetInt("LastSelectedVehicleCityBuses", p.lastSelectedVehicleCityBuses);
    ArrayPrefs::SetBoolArray("VehiclesUnlockedCitybuses", p.vehiclesUnlockedCitybuses);
    Prefs::SetInt("LastSelectedVehicleCityCars", p.lastSelectedVehicleCityCars);
    ArrayPrefs::SetBoolArray("VehiclesUnlockedCityCars", p.vehiclesUnlockedCityCars);
    Prefs::SetInt("LastSelectedVehicleCityTrucks", p.lastSelectedVehicleCityTrucks);
    ArrayPrefs::SetBoolArray("VehiclesUnlockedCityTrucks", p.vehiclesUnlockedCityTrucks);
    // Writes back the day just read from the store, or the field's own value when the key was
    // absent.
    Prefs::SetInt(PrefKeys::kDailyRewardDay, p.dailyRewardDay);
    Prefs::SetInt("DynamicDailyRewardItemNumber1", p.dynamicDailyRewardItemNumber1);
    Prefs::SetInt("ScheduledNotificationId", p.scheduledNotificationId);
    DateTimePrefs::Set(kUnlockDateTime, p.classicMode_unlockDateTime);
  });
}

// Overwrites the fields one by one. A key the store lacks gives false, 0 or empty, not the value
// the field started with, so a field added to the record later loads that way from a store saved
// before it, soundVolume-like floats included.
void DB::LoadRecord() {
  Prefs_Data& p = prefs;
  p.gameAudio = Flag("gameAudio");
  p.gameSound = Flag("gameSound");
  p.soundVolume = Prefs::GetFloat("soundVolume");
  p.musicVolume = Prefs::GetFloat("musicVolume");
  p.goldCoins = Prefs::GetInt("goldCoins");
  p.highScore = Prefs::GetInt("highScore");
  p.playerName = Prefs::GetString("playerName");
  p.fbLoggedIn = Flag("fbLoggedIn");
  p.soundMute = Flag("soundMute");
  p.firstRun = Flag(kFirstRun);
  p.tutorialShowed = Flag("tutorialShowed");
  p.appRated = Flag("appRated");
  p.userConsent = Flag("userConsent");
  p.lastLevelStartAnimation = Prefs::GetInt("lastLevelStartAnimation");
  p.lastSelectedGameMode = Prefs::GetInt("lastSelectedGameMode");
  p.lastSelectedGameModeCar = Prefs::GetInt("lastSelectedGameModeCar");
  p.lastSelectedLevel_Mode1 = Prefs::GetInt("lastSelectedLevel_Mode1");
  p.lastSelectedLevel_Mode2 = Prefs::GetInt("lastSelectedLevel_Mode2");
  p.lastSelectedLevel_Mode3 = Prefs::GetInt("lastSelectedLevel_Mode3");
  p.lastSelectedLevel_Mode4 = Prefs::GetInt("lastSelectedLevel_Mode4");
  p.lastSelectedLevel_Mode5 = Prefs::GetInt("lastSelectedLevel_Mode5");
  p.lastSelectedLevel_Mode6 = Prefs::GetInt("lastSelectedLevel_Mode6");
  // An absent or unreadable array arrives empty, so code that indexes these lists by level must
  // check their size. The next SaveRecord then writes the empty array over the unreadable text.
  p.levelsUnlocked_Mode1 = ArrayPrefs::GetBoolArray("LevelsUnlocked_Mode1");
  p.levelsStars_Mode1 = ArrayPrefs::GetIntArray("levelsStars_Mode1");
  p.levelsUnlocked_Mode2 = ArrayPrefs::GetBoolArray("LevelsUnlocked_Mode2");
  p.levelsStars_Mode2 = ArrayPrefs::GetIntArray("levelsStars_Mode2");
  p.levelsUnlocked_Mode3 = ArrayPrefs::GetBoolArray("LevelsUnlocked_Mode3");
  p.levelsStars_Mode3 = ArrayPrefs::GetIntArray("levelsStars_Mode3");
  p.levelsUnlocked_Mode4 = ArrayPrefs::GetBoolArray("LevelsUnlocked_Mode4");
  p.levelsStars_Mode4 = ArrayPrefs::GetIntArray("levelsStars_Mode4");
  p.levelsUnlocked_Mode5 = ArrayPrefs::GetBoolArray("LevelsUnlocked_Mode5");
  p.levelsStars_Mode5 = ArrayPrefs::GetIntArray("levelsStars_Mode5");
  p.levelsUnlocked_Mode6 = ArrayPrefs::GetBoolArray("LevelsUnlocked_Mode6");
  p.levelsStars_Mode6 = ArrayPrefs::GetIntArray("levelsStars_Mode6");
  p.mode2Unlocked = Flag("mode2Unlocked");
  p.mode3Unlocked = Flag("mode3Unlocked");
  p.mode4Unlocked = Flag("mode4Unlocked");
  p.MuiltplayerMode2 = Flag("mode5Unlocked");
  p.MuiltPlayerMode1 = Flag("mode6Unlocked");
  p.noAdsPurchased = Flag("noAdsPurchased");
  p.lastSelectedVehicle = Prefs::GetInt("lastSelectedVehicle");
  p.vehiclesUnlocked = ArrayPrefs::GetBoolArray("vehiclesUnlocked");
  p.lastSelectedVehicleFormuala = Prefs::GetInt("lastSelectedVehicleFormuala");
  p.vehiclesUnlockedFormuala = ArrayPrefs::GetBoolArray("vehiclesUnlockedFormuala");
  p.lastSelectedVehiclemoster = Prefs::GetInt("lastSelectedVehiclemoster");
  p.vehiclesUnlockedmoster = ArrayPrefs::GetBoolArray("vehiclesUnlockedmoster");
  p.lastSelectedVehiclesupercar = Prefs::GetInt("lastSelectedVehiclesupercar");
  p.vehiclesUnlockedSupercar = ArrayPrefs::GetBoolArray("vehiclesUnlockedsupercar");
  p.lastSelectedVehicleCityBuses = Prefs::GetInt("LastSelectedVehicleCityBuses");
  p.vehiclesUnlockedCitybuses = ArrayPrefs::GetBoolArray("VehiclesUnlockedCitybuses");
  p.lastSelectedVehicleCityTrucks = Prefs::GetInt("LastSelectedVehicleCityTrucks");
  p.vehiclesUnlockedCityTrucks = ArrayPrefs::GetBoolArray("VehiclesUnlockedCityTrucks");
  p.lastSelectedVehicleCityCars = Prefs::GetInt("LastSelectedVehicleCityCars");
  p.vehiclesUnlockedCityCars = ArrayPrefs::GetBoolArray("VehiclesUnlockedCityCars");
  p.dailyRewardDay = Prefs::GetInt(PrefKeys::kDailyRewardDay);
  p.dynamicDailyRewardItemNumber1 = Prefs::GetInt("DynamicDailyRewardItemNumber1");
  p.scheduledNotificationId = Prefs::GetInt("ScheduledNotificationId");
  // The one write in a load: it clears the flag for this launch. It stands before the date is read
  // so that a bad date cannot skip it, and a first run never reaches it.
  ArrayPrefs::SetBool("LevelPlayed", false);
  // Read last because it is the only field whose failure ends the load; by now all the others are
  // set.
  engine::Result<engine::DateTime> unlock = DateTimePrefs::Get(kUnlockDateTime);
  if (!unlock) {
    engine::Log::Error("Saved record not fully loaded: " + unlock.error());
    // classicMode_unlockDateTime keeps the value it had, and the next SaveRecord stores that in
    // place of the text that failed to parse.
    return;
  }
  p.classicMode_unlockDateTime = *unlock;
}

void DB::Reflect(engine::TypeBuilder<DB>& t) {
  t.Field("prefs", &DB::prefs);
}
