#pragma once

// Watches for a screen a player cannot get past: one that has shown nothing to press for
// kLimitSeconds of the run time that counts (a screen that is meant to wait, like a loading
// screen or an ad, does not count, and does not end a stretch either).
class StuckScreenWatch {
 public:
  static constexpr double kLimitSeconds = 20;

  // One frame of `seconds`. True once a stretch without a control reaches the limit, in that
  // frame only; a control on screen ends the stretch.
  bool Frame(double seconds, bool counts, bool control);
  // Counted seconds without a control so far.
  double withoutControl() const { return without_; }

 private:
  double without_ = 0;
  bool reported_ = false;
};
