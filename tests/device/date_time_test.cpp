/*
 * Pins down the calendar behaviour of DateTime and TimeSpan: the fixed text form, the tick counts
 * beneath it, and the arithmetic on both. Most tests build a value from civil fields with At, then
 * compare it with parsed text, a tick count or a shifted date. Text and ticks are checked against
 * literal values as well as against each other, so a mistake shared by writer and parser still
 * shows. Leap years and the two ends of the range, year 1 and year 9999, come up throughout.
 */
#include "platform/device/date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// Throws on an impossible date, so a mistyped test value fails its test by exception instead of
// reading an empty optional.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  std::optional<DateTime> t = DateTime::FromCivil(year, month, day, hour, minute, second);
  if (!t) throw std::invalid_argument("not a date");
  return *t;
}

struct RoundTrip {
  const char* text;
  int year, month, day, hour, minute, second;
};

TEST(DateTimeText, WritesAndReadsBackTheEdgesOfTheCalendar) {
  const RoundTrip kCases[] = {
      {"01/01/0001 00:00:00", 1, 1, 1, 0, 0, 0},
      {"12/31/0001 23:59:59", 1, 12, 31, 23, 59, 59},
      {"02/29/0004 00:00:00", 4, 2, 29, 0, 0, 0},
      {"02/28/1900 23:59:59", 1900, 2, 28, 23, 59, 59},
      {"03/01/1900 00:00:00", 1900, 3, 1, 0, 0, 0},
      {"02/29/2000 12:30:45", 2000, 2, 29, 12, 30, 45},
      {"02/29/2024 23:59:59", 2024, 2, 29, 23, 59, 59},
      {"03/07/2026 14:05:09", 2026, 3, 7, 14, 5, 9},
      {"12/31/9999 23:59:59", 9999, 12, 31, 23, 59, 59},
  };
  for (const RoundTrip& c : kCases) {
    SCOPED_TRACE(c.text);
    DateTime t = At(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(t.ToString(), c.text);
    std::optional<DateTime> parsed = DateTime::Parse(c.text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, t);
    EXPECT_EQ(parsed->year(), c.year);
    EXPECT_EQ(parsed->month(), c.month);
    EXPECT_EQ(parsed->day(), c.day);
    EXPECT_EQ(parsed->hour(), c.hour);
    EXPECT_EQ(parsed->minute(), c.minute);
    EXPECT_EQ(parsed->second(), c.second);
  }
}

TEST(DateTimeText, AgreesWithKnownTickCounts) {
  EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime().ticks(), 0);
  // Ticks count from 01/01/0001 at 10,000,000 a second: 719,162 days * 86,400 s * 10,000,000 gives
  // this number.
  EXPECT_EQ(At(1970, 1, 1).ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(At(2000, 1, 1).ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
  EXPECT_EQ(DateTime::FromSystemTime(std::chrono::system_clock::time_point()), At(1970, 1, 1));
}

// Every day of the calendar, each at a different time of day, survives the text form.
TEST(DateTimeText, EveryDayFromYearOneToYear9999RoundTrips) {
  // Day numbers start at 0, and the division drops the last day's time, so lastDay is 3,652,058
  // and the loop includes it.
  const int64_t lastDay = DateTime::MaxValue().ticks() / TimeSpan::kTicksPerDay;
  int previousDay = 0;
  for (int64_t day = 0; day <= lastDay; ++day) {
    // 7919 shares no factor with 86,400, so the times run through every second of the day before
    // repeating. Day 1 gets 7919 s, or 02:11:59; day 11 wraps from 87,109 to 709 s, or 00:11:49.
    int64_t second = day * 7919 % 86'400;
    DateTime t =
        *DateTime::FromTicks(day * TimeSpan::kTicksPerDay + second * TimeSpan::kTicksPerSecond);
    std::string text = t.ToString();
    std::optional<DateTime> back = DateTime::Parse(text);
    // ASSERT ends the test at the first bad day; an EXPECT could print millions of failures.
    ASSERT_TRUE(back && *back == t) << text;
    // Consecutive days step through the calendar one day at a time.
    ASSERT_TRUE(t.day() == previousDay + 1 || t.day() == 1) << text;
    previousDay = t.day();
  }
}

TEST(DateTimeText, DropsFractionsOfASecond) {
  // One tick short of the next second: rounding would write 14:05:10, while cutting off keeps
  // 14:05:09.
  DateTime t = *DateTime::FromTicks(At(2026, 3, 7, 14, 5, 9).ticks() + 9'999'999);
  EXPECT_EQ(t.ToString(), "03/07/2026 14:05:09");
}

TEST(DateTimeText, RejectsAnythingButTheOneForm) {
  // The entries break length, padding, separators, digits or field ranges. "+026" has the right
  // width, but a lenient number reader would accept its sign. 1900 has no February 29 because a
  // century year is a leap year only when 400 divides it. The last entry ends in a byte outside
  // ASCII, which is negative where char is signed.
  const char* kBad[] = {
      "",
      "03/07/2026",
      "03/07/2026 14:05",
      "03/07/2026 14:05:0",
      "03/07/2026 14:05:09 ",
      " 03/07/2026 14:05:09",
      "03/07/2026 14:05:09Z",
      "03/07/2026 14:05:09.5",
      "3/7/2026 14:05:09",
      "03-07-2026 14:05:09",
      "03/07/2026T14:05:09",
      "03/07/2026  4:05:09",
      "03/07/2026 2:05:09 PM",
      "03/07/+026 14:05:09",
      "ab/07/2026 14:05:09",
      "13/01/2026 00:00:00",
      "00/10/2026 00:00:00",
      "01/00/2026 00:00:00",
      "01/32/2026 00:00:00",
      "04/31/2026 00:00:00",
      "02/30/2024 00:00:00",
      "02/29/2023 00:00:00",
      "02/29/1900 00:00:00",
      "01/01/0000 00:00:00",
      "01/01/2026 24:00:00",
      "01/01/2026 23:60:00",
      "01/01/2026 23:59:60",
      "01/01/2026 23:59:5\xff",
  };
  for (const char* text : kBad) EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
  // The explicit length of 20 keeps the zero byte after the 19 valid characters. Passed as a plain
  // C string, the text would end before that byte and be a valid date.
  EXPECT_FALSE(DateTime::Parse(std::string_view("01/01/2026 00:00:00\0", 20)));
}

TEST(DateTimeArithmetic, AddsDaysAcrossMonthsYearsAndLeapDays) {
  EXPECT_EQ(At(2024, 2, 28, 9).AddDays(1), At(2024, 2, 29, 9));
  EXPECT_EQ(At(2023, 2, 28, 9).AddDays(1), At(2023, 3, 1, 9));
  EXPECT_EQ(At(2025, 12, 31, 23).AddDays(0.5), At(2026, 1, 1, 11));
  EXPECT_EQ(At(2026, 3, 1).AddDays(-1), At(2026, 2, 28));
  EXPECT_EQ(DateTime::MinValue().AddDays(365), At(2, 1, 1));
  // One second before the earliest date. Leaving the range throws; the result is not held at the
  // edge.
  EXPECT_THROW(DateTime::MinValue().AddDays(-1.0 / 86'400), std::out_of_range);
  EXPECT_THROW(At(9999, 12, 31).AddDays(1), std::out_of_range);
  // 1e300 days cannot be held in 64-bit ticks, and in the next line the sum itself would overflow,
  // so both must be caught without relying on a wrapped result.
  EXPECT_THROW(At(2026, 1, 1).AddDays(1e300), std::out_of_range);
  EXPECT_THROW(At(2026, 1, 1) + TimeSpan(INT64_MAX), std::out_of_range);
}

TEST(DateTimeArithmetic, ComparesInTimeOrder) {
  EXPECT_LT(At(2026, 3, 7, 23, 59, 59), At(2026, 3, 8));
  EXPECT_GT(At(2026, 3, 8), At(2025, 12, 31));
  EXPECT_LE(DateTime::MinValue(), DateTime());
  EXPECT_NE(At(2026, 3, 7), At(2026, 7, 3));
}

struct SpanCase {
  DateTime later, earlier;
  int days;
  double totalDays;
};

// Days() drops the fraction toward zero, so -1.5 days gives -1 where rounding down would give -2,
// and half a day back gives 0. TotalDays() keeps sign and fraction. The widest span is one tick
// short of 3,652,059 days, hence 3,652,058 whole ones.
TEST(DateTimeArithmetic, DifferenceHasWholeDaysTruncatedTowardZero) {
  const SpanCase kCases[] = {
      {At(2026, 3, 8, 12), At(2026, 3, 7), 1, 1.5},
      {At(2026, 3, 7), At(2026, 3, 8, 12), -1, -1.5},
      {At(2026, 3, 7, 12), At(2026, 3, 8), 0, -0.5},
      {At(2026, 3, 8), At(2026, 3, 7, 0, 0, 1), 0, 86'399.0 / 86'400},
      {At(2026, 3, 5), At(2026, 3, 7), -2, -2},
      {At(2026, 3, 4, 23, 59, 59), At(2026, 3, 7), -2, -(2 + 1.0 / 86'400)},
      {At(2026, 3, 1), At(2026, 2, 1), 28, 28},
      {At(2024, 3, 1), At(2024, 2, 1), 29, 29},
      {DateTime::MaxValue(), DateTime::MinValue(), 3'652'058, 3'652'059 - 1e-7 / 86'400},
  };
  for (const SpanCase& c : kCases) {
    SCOPED_TRACE(c.later.ToString() + " - " + c.earlier.ToString());
    TimeSpan span = c.later - c.earlier;
    EXPECT_EQ(span.Days(), c.days);
    EXPECT_DOUBLE_EQ(span.TotalDays(), c.totalDays);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.totalDays * 86'400);
  }
}

}  // namespace
}  // namespace engine
