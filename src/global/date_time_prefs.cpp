/*
 * Keeps date-times in the preference store as text and parses them on reading. An absent key fails
 * just as malformed text does, so callers must handle an error before the first Set.
 */
#include "global/date_time_prefs.h"

#include <optional>
#include <string>

#include "platform/store/prefs.h"

bool DateTimePrefs::Set(std::string_view key, engine::DateTime value) {
  return engine::Prefs::SetString(key, value.ToString());
}

engine::Result<engine::DateTime> DateTimePrefs::Get(std::string_view key) {
  const std::string text = engine::Prefs::GetString(key);
  if (std::optional<engine::DateTime> parsed = engine::DateTime::Parse(text)) return *parsed;
  return engine::Fail(std::string(key) + ": \"" + text +
                      "\" is not a date-time of the form MM/dd/yyyy HH:mm:ss");
}
