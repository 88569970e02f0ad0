/*
 * Joins the preference store to ArrayEncoding: writes encode and then store, while reads check the
 * key, decode and turn any error into a logged line and an empty array.
 */
#include "global/array_prefs.h"

#include "global/array_encoding.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

using engine::Prefs;

namespace {

template <class T>
std::vector<T> OrEmpty(engine::Result<std::vector<T>> decoded) {
  // The result is taken by value, so its array can be moved out.
  if (decoded) return std::move(*decoded);
  engine::Log::Error(decoded.error());
  return {};
}

}  // namespace

bool ArrayPrefs::SetBool(std::string_view key, bool value) {
  return Prefs::SetInt(key, value ? 1 : 0);
}

bool ArrayPrefs::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  return Prefs::SetString(key, ArrayEncoding::EncodeBoolArray(values));
}

std::vector<bool> ArrayPrefs::GetBoolArray(std::string_view key) {
  // An absent key must stop here: its empty text would decode to no bytes and be logged as
  // corrupt.
  if (!Prefs::HasKey(key)) return {};
  return OrEmpty(ArrayEncoding::DecodeBoolArray(key, Prefs::GetString(key)));
}

bool ArrayPrefs::SetIntArray(std::string_view key, const std::vector<int32_t>& values) {
  return Prefs::SetString(key, ArrayEncoding::EncodeIntArray(values));
}

std::vector<int32_t> ArrayPrefs::GetIntArray(std::string_view key) {
  if (!Prefs::HasKey(key)) return {};
  return OrEmpty(ArrayEncoding::DecodeIntArray(key, Prefs::GetString(key)));
}
