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

// A move past the whole date range ends outside it however far it goes: holding moves and the
// offset to that span keeps the conversion and the sums defined.
constexpr double kMostTicks = static_cast<double>(DateTime::kMaxTicks);

TimeSpan Seconds(double seconds) {
  return TimeSpan(
      std::llround(std::clamp(seconds * TimeSpan::kTicksPerSecond, -kMostTicks, kMostTicks)));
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
  return utcNow_() + offset_;
}

DateTime Clock::Now() const {
  DateTime utc = UtcNow();
  return utc + zone_(utc);
}

void Clock::Advance(double seconds) {
  offset_ = TimeSpan(std::clamp(offset_.ticks() + Seconds(seconds).ticks(), -DateTime::kMaxTicks,
                                DateTime::kMaxTicks));
}

void Clock::SetOffset(double seconds) {
  offset_ = Seconds(seconds);
}

}  // namespace engine
