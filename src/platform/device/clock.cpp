#include "platform/device/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

TimeSpan SystemZoneOffset(DateTime utc) {
  DateTime unixEpoch = DateTime::FromSystemTime(std::chrono::system_clock::time_point());
  std::time_t seconds = static_cast<std::time_t>((utc - unixEpoch).TotalSeconds());
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return TimeSpan();
  return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

constexpr int64_t kMaxTicks = DateTime::kMaxTicks;

// A move in ticks, held to the length of the whole date-time range (no move at all for NaN),
// so that it converts without overflow and any two of them add up without overflow.
int64_t MoveTicks(double seconds) {
  const double ticks = seconds * TimeSpan::kTicksPerSecond;
  if (std::isnan(ticks)) return 0;
  if (std::fabs(ticks) < static_cast<double>(kMaxTicks)) return std::llround(ticks);
  return ticks < 0 ? -kMaxTicks : kMaxTicks;
}

int64_t Held(int64_t ticks, int64_t low, int64_t high) {
  return std::clamp(ticks, low, high);
}

// Both parts lie within the range's length, so their sum cannot overflow.
DateTime HeldSum(DateTime at, int64_t by) {
  return *DateTime::FromTicks(Held(at.ticks() + Held(by, -kMaxTicks, kMaxTicks), 0, kMaxTicks));
}

}  // namespace

Clock::Clock()
    : Clock([] { return DateTime::FromSystemTime(std::chrono::system_clock::now()); },
            SystemZoneOffset) {}

Clock::Clock(Source utcNow, Zone zone) : utcNow_(std::move(utcNow)), zone_(std::move(zone)) {}

Clock Clock::Fixed(DateTime utc, TimeSpan zoneOffset) {
  return Clock([utc] { return utc; }, [zoneOffset](DateTime) { return zoneOffset; });
}

DateTime Clock::UtcNow() const {
  return HeldSum(utcNow_(), offset_.ticks());
}

DateTime Clock::Now() const {
  DateTime utc = UtcNow();
  return HeldSum(utc, zone_(utc).ticks());
}

void Clock::Advance(double seconds) {
  offset_ = TimeSpan(Held(offset_.ticks() + MoveTicks(seconds), -kMaxTicks, kMaxTicks));
}

void Clock::SetOffset(double seconds) {
  offset_ = TimeSpan(MoveTicks(seconds));
}

}  // namespace engine
