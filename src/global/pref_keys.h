#pragma once

// Preference keys that more than one file of the game reads or writes, spelt as they are stored.
// A key that only one file uses stays a literal there.
namespace PrefKeys {
// int: the selected game mode, 0 to 4.
inline constexpr char kLastSelectedMode[] = "lastselectedMode";
// int: the selected level of that mode, 0-based.
inline constexpr char kLastSelectedLevel[] = "lastselectedLevel";
// bool array: which game modes are open, by mode number.
inline constexpr char kModesUnlocked[] = "ModesUnlocked";
// int: the next daily reward day, 0 to 6; the saved record keeps a copy.
inline constexpr char kDailyRewardDay[] = "DailyRewardDay";
// int: the player's coin balance; whoever pays or charges writes it back at once.
inline constexpr char kTotalLevelreward[] = "TotalLevelreward";
// int: the settings' vibration toggle, 0 (off, also when unset) or anything else (on).
inline constexpr char kVibration[] = "Vibration";
// float: the player's effect and music volumes, 0 to 1.
inline constexpr char kSoundVolume[] = "SoundVolume";
inline constexpr char kMusicVolume[] = "MusicVolume";
}  // namespace PrefKeys
