/*
 * Gathers raw pointer events between frames and publishes them in BeginFrame, so a press and
 * release within one gap both show.
 */
#include "platform/input/pointer.h"

namespace engine {

void Pointer::FeedDown(const glm::vec2& at) {
  pendingDown_ = true;
  pendingHeld_ = true;
  pendingPosition_ = at;
}

void Pointer::FeedMove(const glm::vec2& to) {
  pendingPosition_ = to;
}

void Pointer::FeedUp(const glm::vec2& at) {
  pendingUp_ = true;
  pendingHeld_ = false;
  pendingPosition_ = at;
}

void Pointer::BeginFrame() {
  wentDown_ = pendingDown_;
  released_ = pendingUp_;
  held_ = pendingHeld_;
  position_ = pendingPosition_;
  // Held and position carry over, being states rather than events.
  pendingDown_ = pendingUp_ = false;
}

}  // namespace engine
