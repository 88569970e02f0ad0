/*
 * Works out the record's progress queries, bulk unlocks and default unlock time. Apart from the
 * clock read, it all runs on the record's own flag arrays, where true means unlocked. An unlock
 * rewrites the entries that exist and adds none, so an empty array stays empty.
 */
#include "global/prefs_data.h"

#include <algorithm>

#include "platform/device/clock.h"

namespace {

void SetAll(std::vector<bool>& flags) {
  std::fill(flags.begin(), flags.end(), true);
}

bool AllTrue(const std::vector<bool>& flags) {
  return std::find(flags.begin(), flags.end(), false) == flags.end();
}

}  // namespace

engine::DateTime Prefs_Data::DefaultUnlockTime() {
  return engine::Clock().Now().AddDays(1);
}

int Prefs_Data::Get_LastUnlockedLevelOfGameMode(int _mode) const {
  const std::vector<bool>* const modes[] = {&levelsUnlocked_Mode1, &levelsUnlocked_Mode2,
                                            &levelsUnlocked_Mode3, &levelsUnlocked_Mode4,
                                            &levelsUnlocked_Mode5, &levelsUnlocked_Mode6};
  if (_mode < 0 || _mode >= static_cast<int>(std::size(modes))) return 1;
  const std::vector<bool>& levels = *modes[_mode];
  // Counts only the unbroken run of true flags from the front: {true, true, false, true} finds
  // index 2 and gives 1, whatever comes after.
  const auto firstLocked = std::find(levels.begin(), levels.end(), false);
  return static_cast<int>(firstLocked - levels.begin()) - 1;
}

int Prefs_Data::GetLockedItemIndex(int _val) const {
  if (_val < 1) return -1;
  int locked = 0;
  // The count grows on locked entries only, because && stops at an unlocked one. With {true,
  // false, false} and _val 2, i = 1 brings it to 1 and i = 2 returns 2.
  for (size_t i = 0; i < vehiclesUnlocked.size(); ++i)
    if (!vehiclesUnlocked[i] && ++locked == _val) return static_cast<int>(i);
  return -1;
}

bool Prefs_Data::AreAllCarsUnlocked() const {
  return AllTrue(vehiclesUnlocked);
}

void Prefs_Data::unlockAllSuperCar() {
  SetAll(vehiclesUnlocked);
}

void Prefs_Data::unlockAllF1() {
  SetAll(vehiclesUnlockedFormuala);
}

void Prefs_Data::unlockAllMonsterTrucks() {
  SetAll(vehiclesUnlockedmoster);
}

void Prefs_Data::UnlockAllVehicles() {
  for (std::vector<bool>* flags :
       {&vehiclesUnlocked, &vehiclesUnlockedFormuala, &vehiclesUnlockedmoster,
        &vehiclesUnlockedSupercar, &vehiclesUnlockedCitybuses, &vehiclesUnlockedCityTrucks})
    SetAll(*flags);
}

void Prefs_Data::UnlockAllLevels() {
  for (std::vector<bool>* flags :
       {&levelsUnlocked_Mode1, &levelsUnlocked_Mode2, &levelsUnlocked_Mode3, &levelsUnlocked_Mode4,
        &levelsUnlocked_Mode5, &levelsUnlocked_Mode6})
    SetAll(*flags);
}
