#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Flags and arrays in the preference store (engine::Prefs), arrays through ArrayEncoding.
// Writes return false when the store refuses the value. Reads of an absent key give an empty
// array; data that is corrupt or of another kind gives one error line and an empty array, and
// the stored text stays as it is until the key is next written.
class ArrayPrefs {
 public:
  // 1 for true, 0 for false.
  static bool SetBool(std::string_view key, bool value);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
  static std::vector<bool> GetBoolArray(std::string_view key);
  static bool SetIntArray(std::string_view key, const std::vector<int32_t>& values);
  static std::vector<int32_t> GetIntArray(std::string_view key);
};
