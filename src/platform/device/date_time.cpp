/*
 * Converts between ticks counted from 1 January of year 1 and calendar dates, times of day and
 * text. Dates pass through a day count whose years begin in March, with DaysFromCivil and Date as
 * inverses; times of day are remainders of the ticks. Values out of range give nullopt from
 * FromTicks, FromCivil and Parse, an exception from arithmetic, and the nearest end of the range
 * from FromSystemTime.
 */
#include "platform/device/date_time.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

constexpr int64_t kTicksPerMinute = 60 * TimeSpan::kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
// 1 January 1970 counted from 1 January of year 1.
constexpr int64_t kUnixEpochDays = 719'162;

bool IsLeapYear(int year) {
  // So 2024 and 2000 are leap years, and 1900 is not.
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as it indexes the table.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1 January of year 1. The year is counted from March so that the leap day falls
// at the end of it; eras of 400 years repeat exactly.
int64_t DaysFromCivil(int year, int month, int day) {
  // January and February belong to the March-based year before.
  int64_t y = year - (month <= 2 ? 1 : 0);
  int64_t era = y / 400;  // y >= 0 for every year from 1 on
  int64_t yearOfEra = y - era * 400;
  // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m: 31
  // for April (m = 1), 61 for May (m = 2).
  int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  // For 1 January of year 1 this is year 0 and day 306, so the result below is 0.
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 1 March of year 0 is 306 days before 1 January of year 1.
  return era * 146'097 + dayOfEra - 306;
}

DateTime Shifted(int64_t ticks, int64_t by) {
  int64_t sum = 0;
  std::optional<DateTime> result;
  // The sum is checked for overflow before the range, since signed overflow is undefined; either
  // failure throws below.
  if (!__builtin_add_overflow(ticks, by, &sum)) result = DateTime::FromTicks(sum);
  if (!result) throw std::out_of_range("date-time outside 01/01/0001 to 12/31/9999");
  return *result;
}

// Two-digit and four-digit fields of the text form; -1 for anything but digits.
int Digits(std::string_view text, size_t at, size_t count) {
  int value = 0;
  // The caller must make sure the text reaches at + count.
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute,
                                            int second) {
  // The month is tested before DaysInMonth uses it as an index. A leap second, written as 60, is
  // refused.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59)
    return std::nullopt;
  return DateTime(DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + hour * kTicksPerHour +
                  minute * kTicksPerMinute + second * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  // Rounds down, so an instant before 1970 falls to the earlier tick instead of towards the epoch.
  int64_t sinceEpoch = std::chrono::floor<Ticks>(time.time_since_epoch()).count();
  int64_t ticks = kUnixEpochDays * TimeSpan::kTicksPerDay + sinceEpoch;
  return DateTime(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks);
}

DateTime::Civil DateTime::Date() const {
  // The inverse of DaysFromCivil, counted from 1 March of year 0.
  int64_t days = ticks_ / TimeSpan::kTicksPerDay + 306;
  int64_t era = days / 146'097;
  int64_t dayOfEra = days - era * 146'097;
  // Takes out the leap days passed so far so that 365 divides into years. The last term keeps day
  // 146,096, the 29 February that closes an era, in year 399 instead of 400.
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Undoes the month formula of DaysFromCivil: day 30 gives 152 / 153 = 0, still March, and day 31
  // gives 157 / 153 = 1, which is 1 April.
  int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  // Months 10 and 11 from March are January and February, which fall in the next calendar year.
  int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

int DateTime::year() const {
  return Date().year;
}
int DateTime::month() const {
  return Date().month;
}
int DateTime::day() const {
  return Date().day;
}
int DateTime::hour() const {
  return static_cast<int>(ticks_ % TimeSpan::kTicksPerDay / kTicksPerHour);
}
int DateTime::minute() const {
  return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute);
}
int DateTime::second() const {
  return static_cast<int>(ticks_ % kTicksPerMinute / TimeSpan::kTicksPerSecond);
}

DateTime DateTime::AddDays(double days) const {
  // Rounded to the nearest tick. The negated comparison below also turns away NaN, which fails
  // every ordered comparison.
  double by = std::round(days * TimeSpan::kTicksPerDay);
  // Anything past the whole range fails anyway; the bound keeps the conversion defined.
  if (!(std::fabs(by) <= static_cast<double>(kMaxTicks)))
    throw std::out_of_range("date-time outside 01/01/0001 to 12/31/9999");
  return Shifted(ticks_, static_cast<int64_t>(by));
}

DateTime DateTime::operator+(TimeSpan span) const {
  return Shifted(ticks_, span.ticks());
}

std::string DateTime::ToString() const {
  Civil date = Date();
  // The zeros serve as padding, and fractions of a second are left out.
  std::string text = "00/00/0000 00:00:00";
  auto put = [&](size_t end, int value) {
    // Writes digits leftwards from the field's last position: 7 ending at index 1 gives "07", and
    // 0 leaves the zeros alone.
    for (size_t i = end; value > 0; --i, value /= 10) text[i] = static_cast<char>('0' + value % 10);
  };
  put(1, date.month);
  put(4, date.day);
  put(9, date.year);
  put(12, hour());
  put(15, minute());
  put(18, second());
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "00/00/0000 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  // A '0' in the shape stands for a digit, checked by Digits below; the separators must match
  // exactly.
  for (size_t i = 0; i < kShape.size(); ++i)
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  // The month comes first: "03/04/2024 05:06:07" is 4 March.
  int month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
  int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (month < 0 || day < 0 || year < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  // Dates that do not exist, such as 02/30/2024, are refused here.
  return FromCivil(year, month, day, hour, minute, second);
}

}  // namespace engine
