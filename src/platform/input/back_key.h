#pragma once

#include "platform/core/system.h"

namespace engine {

// The back key: a phone's back button, Esc on a desktop. Feeders (the window, the script
// runner) report presses; the frame's view of them is settled in BeginFrame, so a press is
// there for exactly one frame, and whoever acts on it takes it, so one press goes back once.
class BackKey : public System {
 public:
  // --- what the game reads
  bool pressed() const { return pressed_; }
  // Whether the back key went down this frame; true once per press, for the first who asks.
  bool Take() {
    const bool was = pressed_;
    pressed_ = false;
    return was;
  }

  // --- what feeders report, at any time before the frame that should see it
  void FeedPress() { pending_ = true; }

  void BeginFrame() override {
    pressed_ = pending_;
    pending_ = false;
  }

 private:
  bool pressed_ = false, pending_ = false;
};

}  // namespace engine
