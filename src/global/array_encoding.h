#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

// How bool arrays and int arrays are kept in one string preference: the Base64 text of a
// tagged byte block. A bool block is the tag 2, the count as a 32-bit little-endian integer and
// the flags eight to a byte, lowest bit first; an int block is the tag 1 and each element as a
// 32-bit little-endian integer, with no count. Pure functions: the store side is ArrayPrefs.
namespace ArrayEncoding {

// The tag space of the block's first byte; the game writes only Int and Bool.
enum class Tag : uint8_t {
  Float = 0,
  Int = 1,
  Bool = 2,
  String = 3,
  Vector2 = 4,
  Vector3 = 5,
  Quaternion = 6,
  Color = 7,
};

// The largest count a bool block may claim beyond the flags it holds (missing flags read as
// false); a larger one is read as corrupt rather than grown into a huge array.
inline constexpr int32_t kMaxPaddedCount = 1 << 16;

std::string EncodeBoolArray(const std::vector<bool>& values);
std::string EncodeIntArray(const std::vector<int32_t>& values);

// `key` names the value in the error, which is the diagnostic line itself:
// "Corrupt preference file for KEY" for text that is not Base64 or a block too short (or a
// bool count that is negative or past kMaxPaddedCount), "KEY is not a boolean array" or "KEY is
// not a Int32 array" for a block of another kind.
engine::Result<std::vector<bool>> DecodeBoolArray(std::string_view key, std::string_view text);
engine::Result<std::vector<int32_t>> DecodeIntArray(std::string_view key, std::string_view text);

}  // namespace ArrayEncoding
