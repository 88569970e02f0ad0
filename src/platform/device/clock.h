#pragma once

#include <chrono>
#include <functional>

#include "platform/device/date_time.h"
#include "platform/device/time_span.h"

namespace engine {

// The wall clock the game reads for daily rewards and unlock times. An offset moves it (tests,
// the script's "clock +S"); a source of its own pins it down for tests and replays.
class Clock {
 public:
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

  // Moves the wall clock forward (or back, for negative seconds), on top of earlier moves.
  void Advance(double seconds);
  void SetOffset(double seconds);
  double offsetSeconds() const { return offset_.TotalSeconds(); }

 private:
  Source utcNow_;
  Zone zone_;
  TimeSpan offset_;
};

}  // namespace engine
