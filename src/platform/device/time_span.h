#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A length of time in ticks of 100 ns, the difference of two DateTimes.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  constexpr int64_t ticks() const { return ticks_; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  // The whole days, truncated toward zero: -1.5 days has -1.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }

  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace engine
