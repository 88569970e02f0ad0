#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/time_span.h"

namespace engine {

// A calendar date and time of day, in ticks of 100 ns since 1 January of year 1, 00:00:00, on
// the proleptic Gregorian calendar, up to the last tick of year 9999. It carries no zone: local
// and UTC readings are both plain DateTimes. The default value is the smallest one.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 12/31/9999 23:59:59.9999999

  constexpr DateTime() = default;
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  // Nothing for a tick count or calendar fields outside the range.
  static std::optional<DateTime> FromTicks(int64_t ticks);
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0);
  // Clamped to the range; system time points are far inside it.
  static DateTime FromSystemTime(std::chrono::system_clock::time_point time);

  constexpr int64_t ticks() const { return ticks_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;

  // Throw std::out_of_range when the result leaves the range. Rounded to the nearest tick.
  DateTime AddDays(double days) const;
  DateTime operator+(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // The one text form the game stores date-times in, "MM/dd/yyyy HH:mm:ss" with a 24-hour
  // clock ("03/07/2026 14:05:09"). Fractions of a second are dropped.
  std::string ToString() const;
  // Reads exactly that form; nothing for anything else (no spaces around it, no missing
  // digits, no 02/30, no hour 24).
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  struct Civil {
    int year, month, day;
  };
  Civil Date() const;

  int64_t ticks_ = 0;
};

}  // namespace engine
