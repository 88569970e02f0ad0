#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "global/pref_keys.h"

// The game's shared static helpers: the fixed tables and key names several screens share, the
// switches of the current run (never saved), typed preference operations, the unlock
// operations, the event-log operations and the mode label.
class Constants {
 public:
  enum class Controls { Touch = 0, steering = 1, Gyro = 2 };

  // --- switches of the run, back to these values at every launch
  static inline Controls SelectedControltype = Controls::Touch;
  static inline bool TryWeapon = false;
  static inline bool WeaponTrialFinished = false;

  // --- tables, never written
  static constexpr int reviveCoinsCost = 100;
  // Coins paid on daily reward day 0 to 6.
  static constexpr std::array<int, 7> dailyReward = {1000, 120, 200, 260, 400, 550, 750};
  // The ball given instead of coins on a special daily reward day, by day.
  static constexpr std::array<int, 10> dailyRewardDynamic = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // The all-unlocked templates of the modes and the balls.
  static inline const std::vector<bool> Modes = std::vector<bool>(5, true);
  static inline const std::vector<bool> Guns = std::vector<bool>(20, true);
  // Levels of each mode, by mode number.
  static constexpr std::array<int, 6> TotallevelofMode = {50, 50, 50, 50, 50, 50};

  // --- key names
  static constexpr std::string_view UserConsent = "UserConsent";
  static constexpr std::string_view Mode2Unlock = "Mode2Unlock";
  static constexpr std::string_view Mode3Unlock = "Mode3Unlock";
  static constexpr std::string_view Mode4Unlock = "Mode4Unlock";
  static constexpr std::string_view Mode5Unlock = "Mode5Unlock";
  static constexpr std::string_view Totalreward = "TotalLevelreward";
  static constexpr std::string_view Daimond = "Daimond";
  static constexpr std::string_view lastselectedMode = PrefKeys::kLastSelectedMode;
  static constexpr std::string_view lastselectedEnv = "lastselectedEnv";
  static constexpr std::string_view lastselectedLevel = PrefKeys::kLastSelectedLevel;
  // A mode number follows it: "lastUnlockedLevel0" to "lastUnlockedLevel4".
  static constexpr std::string_view lastUnlockedLevel = "lastUnlockedLevel";
  static constexpr std::string_view LastSelectedVehicle = "LastSelectedVehicle";
  static constexpr std::string_view Totalvideoswatched = "Totalvideoswatched";
  static constexpr std::string_view removeAds = "RemoveAds";
  static constexpr std::string_view TyrweaponNo = "TyrweaponNo";
  static constexpr std::string_view DailyRewardDay = PrefKeys::kDailyRewardDay;
  static constexpr std::string_view NextDailyRewardTime = "NextDailyRewardTime";
  static constexpr std::string_view DailyRewardTime = "DailyRewardTime";
  static constexpr std::string_view Dailyrewardclaimed = "Dailyrewardclaimed";
  static constexpr std::string_view AppRated = "AppRated";
  static constexpr std::string_view SelectAvatar = "SelectAvatar";
  static constexpr std::string_view SelectTheme = "SelectTheme";
  static constexpr std::string_view scene_Menu = "MainMenu";
  static constexpr std::string_view scenename_Mode1 = "GamePlay1";
  static constexpr std::string_view scenename_Mode2 = "GamePlay2";
  static constexpr std::string_view scenename_Mode3 = "GamePlay3";
  static constexpr std::string_view scenename_Mode4 = "GamePlay4";
  static constexpr std::string_view scenename_Mode5 = "GamePlay5";
  // Joined, the resource folder of the ball records.
  static constexpr std::string_view folderPath_Scriptables = "ScriptableObj/";
  static constexpr std::string_view folderPath_Scriptables_VehicleSelection_Vehicles = "Guns/";
  static constexpr std::string_view gameModeName_Mode1 = "World";

  // --- typed preference operations
  static void SetPref(std::string_view KeyName, int Value);
  // 0 when absent.
  static int Getprefs(std::string_view KeyName);
  static void SetPrefstring(std::string_view KeyName, std::string_view _val);
  // Empty when absent.
  static std::string Getprefstring(std::string_view KeyName);
  // Stores 1 or 0; false when the store refuses the value.
  static bool SetBoolpref(std::string_view name, bool value);
  // True exactly when the key holds the integer 1.
  static bool GetBoolpref(std::string_view name);
  static void DeletePref(std::string_view pref);

  // --- unlock operations
  // Interstitial, banner and app-open ads off from now on.
  static void RemoveAds();
  // Modes under "ModesUnlocked".
  static void Set_unlockAllModes();
  // Every level of the modes that Modes counts (0 to 4) open; the selection stays as it is.
  static void unlocklevels();
  // Guns under "GunsUnlocked"; each ball is one line "Ball K given" once stored.
  static void unlockguns();
  // All four above, in one transaction.
  static void UnLocKEveryThing();
  // Unlocks ball `id` in "GunsUnlocked", first growing a shorter (or absent) array with locked
  // entries, and writes "Ball ID given" once stored. A ball on trial ("TyrweaponNo") that is
  // given is no longer lent. A negative id, or one of ArrayEncoding::kMaxPaddedCount or more (no
  // ball list is that long), changes nothing.
  static void SpecificGun(int id);
  // Every entry of "GunsUnlocked" is true; so is an absent or empty array.
  static bool AreAllGunsUnlocked();
  // No reward is given: no control offers free coins for a video.
  static void Freecoins_Onwatchvieo();

  // Each writes one info line to the debug log; a failure while writing becomes one info line
  // of the operation's error prefix followed by the failure's text, and never reaches the
  // caller.
  static void FBAnalytic_EventLevel_Started(std::string_view mode, int level);
  static void FBAnalytic_EventLevel_pause(std::string_view mode, int level);
  static void FBAnalytic_EventLevel_Complete(std::string_view mode, int level);
  static void FBAnalytic_EventLevel_Fail(std::string_view mode, int level);
  static void FBAnalytic_EventDesign(std::string_view eventName);
  static void NotificationsOpen(std::string_view eventname);
  static void Logs(std::string_view str);
  static void Permanent_Logs(std::string_view str);

  // "" for modes 1 to 8, "World" for every other value.
  static std::string GetCurGameModeName(int index);
};
