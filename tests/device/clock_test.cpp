#include "platform/device/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return *DateTime::FromCivil(year, month, day, hour, minute, second);
}

constexpr TimeSpan Hours(int64_t hours) {
  return TimeSpan(hours * 3600 * TimeSpan::kTicksPerSecond);
}

TEST(Clock, FixedClockReadsItsBaseInUtcAndShiftedLocally) {
  Clock clock = Clock::Fixed(At(2026, 3, 7, 22, 30), Hours(2));
  EXPECT_EQ(clock.UtcNow(), At(2026, 3, 7, 22, 30));
  EXPECT_EQ(clock.Now(), At(2026, 3, 8, 0, 30));
  EXPECT_EQ(clock.Now().ToString(), "03/08/2026 00:30:00");
}

TEST(Clock, OffsetMovesBothReadingsAndAddsUp) {
  Clock clock = Clock::Fixed(At(2026, 3, 7, 12), Hours(-5));
  clock.Advance(86'400);
  EXPECT_EQ(clock.UtcNow(), At(2026, 3, 8, 12));
  EXPECT_EQ(clock.Now(), At(2026, 3, 8, 7));
  clock.Advance(0.5);
  clock.Advance(-3600);
  EXPECT_DOUBLE_EQ(clock.offsetSeconds(), 86'400 - 3600 + 0.5);
  EXPECT_EQ(clock.UtcNow() - At(2026, 3, 8, 11), TimeSpan(TimeSpan::kTicksPerSecond / 2));
  clock.SetOffset(-60);
  EXPECT_EQ(clock.UtcNow(), At(2026, 3, 7, 11, 59));
}

// A script may move the clock by any number of seconds: past the whole date range, the offset
// holds at its edge, and later moves go on from there.
TEST(Clock, MovesPastTheWholeDateRangeHoldAtItsEdge) {
  const double edge = static_cast<double>(DateTime::kMaxTicks) / TimeSpan::kTicksPerSecond;
  const struct {
    std::vector<double> moves;
    double offset;
  } cases[] = {
      {{1e300}, edge},
      {{-2e69, -12.5}, -edge},
      {{-2e69, 1e300}, 0},
      {{9e11, 9e11, 9e11, 9e11}, edge},
      {{-3e11, -3e11, 60}, -edge + 60},
  };
  for (const auto& c : cases) {
    Clock clock = Clock::Fixed(At(2026, 3, 7, 12));
    for (double move : c.moves) clock.Advance(move);
    EXPECT_NEAR(clock.offsetSeconds(), c.offset, 1e-3) << ::testing::PrintToString(c.moves);
  }
}

// The source is read on every call, and the zone at the instant read, so a daylight-saving
// change that an advance crosses shows in local time.
TEST(Clock, ReadsTheSourceEachTimeAndTheZoneAtThatInstant) {
  DateTime source = At(2026, 3, 29, 0, 30);
  const DateTime change = At(2026, 3, 29, 1);
  Clock clock([&] { return source; },
              [&](DateTime utc) { return utc < change ? Hours(1) : Hours(2); });
  EXPECT_EQ(clock.Now(), At(2026, 3, 29, 1, 30));
  source = At(2026, 3, 29, 0, 45);
  EXPECT_EQ(clock.Now(), At(2026, 3, 29, 1, 45));
  clock.Advance(30 * 60);
  EXPECT_EQ(clock.UtcNow(), At(2026, 3, 29, 1, 15));
  EXPECT_EQ(clock.Now(), At(2026, 3, 29, 3, 15));
}

// However far it is moved, the clock reads inside the date-time range, locally too: moves
// too big to count in ticks, moves that add up past the range, and a move that is not a number.
TEST(Clock, ReadingsStayInsideTheDateTimeRangeWhateverTheMoves) {
  const DateTime base = At(2026, 3, 7, 12);
  const struct {
    std::vector<double> moves;
    DateTime utc;
    DateTime local;
  } cases[] = {
      {{1e300}, DateTime::MaxValue(), DateTime::MaxValue()},
      {{-1e300}, DateTime::MinValue(), At(1, 1, 1, 2)},
      {{3.1e11, 3.1e11, 3.1e11}, DateTime::MaxValue(), DateTime::MaxValue()},
      {{-3.1e11, -3.1e11, -3.1e11}, DateTime::MinValue(), At(1, 1, 1, 2)},
      {{Clock::kMaxMoveSeconds}, DateTime::MaxValue(), DateTime::MaxValue()},
      {{std::nan("")}, base, At(2026, 3, 7, 14)},
      // Within the range an offset past the end still counts: moved back, the clock returns.
      {{2e11, -2e11}, base, At(2026, 3, 7, 14)},
      {{-1.0 * 86'400 * 366 * 2026}, DateTime::MinValue(), At(1, 1, 1, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moves.front());
    Clock clock = Clock::Fixed(base, Hours(2));
    for (const double move : c.moves) clock.Advance(move);
    EXPECT_EQ(clock.UtcNow(), c.utc);
    EXPECT_EQ(clock.Now(), c.local);
    EXPECT_LE(std::abs(clock.offsetSeconds()), Clock::kMaxMoveSeconds);
  }
  Clock clock = Clock::Fixed(base, Hours(-5));
  clock.SetOffset(-1e300);
  EXPECT_EQ(clock.Now(), DateTime::MinValue()) << "a zone behind UTC stops at the start too";
  clock.SetOffset(std::nan(""));
  EXPECT_EQ(clock.Now(), At(2026, 3, 7, 7));
}

TEST(Clock, SystemClockFollowsTheSystemTime) {
  Clock clock;
  DateTime before = DateTime::FromSystemTime(std::chrono::system_clock::now());
  DateTime utc = clock.UtcNow();
  DateTime after = DateTime::FromSystemTime(std::chrono::system_clock::now());
  EXPECT_LE(before, utc);
  EXPECT_LE(utc, after);
  // Every zone on Earth lies within 14 hours of UTC.
  EXPECT_LE(std::abs((clock.Now() - clock.UtcNow()).TotalSeconds()), 14 * 3600 + 1);
  clock.Advance(86'400);
  EXPECT_EQ((clock.UtcNow() - utc).Days(), 1);
}

}  // namespace
}  // namespace engine
