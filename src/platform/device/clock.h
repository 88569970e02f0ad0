#pragma once

#include <chrono>
#include <functional>

#include "platform/device/date_time.h"
#include "platform/device/time_span.h"

namespace engine {

// The wall clock the game reads for daily rewards and unlock times. An offset moves it (tests,
// the script's "clock +S"); a source of its own pins it down for tests and replays. Readings
// stay within the date-time range: a clock moved past either end reads that end.
class Clock {
 public:
  // No move longer than the whole date-time range can leave a reading inside it.
  static constexpr double kMaxMoveSeconds =
      static_cast<double>(DateTime::kMaxTicks) / TimeSpan::kTicksPerSecond;

  // The current instant, in UTC.
  using Source = std::function<DateTime()>;
  // The local zone's distance from UTC at a UTC instant (daylight saving included).
  using Zone = std::function<TimeSpan(DateTime utc)>;

  // The system's clock and time zone.
  Clock();
  Clock(Source utcNow, Zone zone);
  // Stands at `utc` until advanced, in a zone a fixed distance from UTC.
  static Clock Fixed(DateTime utc, TimeSpan zoneOffset = TimeSpan());

  DateTime UtcNow() const;
  // Local wall-clock time: no zone is attached beyond the offset applied here.
  DateTime Now() const;

  // Moves the wall clock forward (or back, for negative seconds), on top of earlier moves. The
  // offset is held to kMaxMoveSeconds either way; NaN moves nothing.
  void Advance(double seconds);
  void SetOffset(double seconds);
  double offsetSeconds() const { return offset_.TotalSeconds(); }

 private:
  Source utcNow_;
  Zone zone_;
  TimeSpan offset_;
};

}  // namespace engine
