#pragma once

#include <glm/glm.hpp>

#include "platform/core/system.h"

namespace engine {

// The primary pointer (mouse or first touch). Screen pixels, origin at the bottom-left.
// Feeders (the window, the script runner) report raw events; the frame's view of them is
// settled in BeginFrame, so "went down" and "released" are true for exactly one frame.
class Pointer : public System {
 public:
  // --- what the game reads
  bool wentDown() const { return wentDown_; }
  bool released() const { return released_; }
  bool held() const { return held_; }
  glm::vec2 position() const { return position_; }

  // --- what feeders report, at any time before the frame that should see it
  void FeedDown(const glm::vec2& at);
  void FeedMove(const glm::vec2& to);
  void FeedUp(const glm::vec2& at);

  void BeginFrame() override;
  // Something over the game (an ad, a system dialog) took this frame's pointer: whoever reads
  // it after this sees nothing going down, held or released.
  void Consume() { wentDown_ = released_ = held_ = false; }

 private:
  bool wentDown_ = false, released_ = false, held_ = false;
  glm::vec2 position_{0.0f};
  // Events since the last frame began.
  bool pendingDown_ = false, pendingUp_ = false, pendingHeld_ = false;
  glm::vec2 pendingPosition_{0.0f};
};

}  // namespace engine
