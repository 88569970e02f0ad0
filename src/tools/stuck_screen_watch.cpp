#include "tools/stuck_screen_watch.h"

bool StuckScreenWatch::Frame(double seconds, bool counts, bool control) {
  if (!counts) return false;
  if (control) {
    without_ = 0;
    reported_ = false;
    return false;
  }
  without_ += seconds;
  // A little slack for the sum of frame steps that should just reach the limit.
  if (reported_ || without_ < kLimitSeconds - 1e-9) return false;
  reported_ = true;
  return true;
}
