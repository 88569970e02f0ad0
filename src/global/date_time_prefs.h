#pragma once

#include <string_view>

#include "platform/core/result.h"
#include "platform/device/date_time.h"

// Date-times in the preference store: one text form for every key that holds one,
// "MM/dd/yyyy HH:mm:ss" (engine::DateTime's), which reads back to the same text; the smallest
// date-time is "01/01/0001 00:00:00".
class DateTimePrefs {
 public:
  // False when the store refuses the value.
  static bool Set(std::string_view key, engine::DateTime value);
  // The error names the key and the text found (an absent key reads as empty text).
  static engine::Result<engine::DateTime> Get(std::string_view key);
};
