#include "app/window_memory.h"

#include <string>

#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace app {

namespace {

constexpr char kWidth[] = "WindowWidth";
constexpr char kHeight[] = "WindowHeight";
constexpr char kFullScreen[] = "FullScreen";
// A change held this long (about a quarter of a second) is the player's choice.
constexpr int kSettleFrames = 15;

bool Fits(int side) {
  return side >= kMinSide && side <= kMaxSide;
}

}  // namespace

WindowMemory::WindowMemory(engine::Window& window, const Options& options) : window_(window) {
  const bool chosen = options.sizeGiven || options.fullScreen;  // on the command line
  if (!chosen) {
    const int width = engine::Prefs::GetInt(kWidth), height = engine::Prefs::GetInt(kHeight);
    if (engine::Prefs::HasKey(kWidth) || engine::Prefs::HasKey(kHeight)) {
      if (Fits(width) && Fits(height)) {
        window_.SetResolution(width, height, false);
      } else {
        engine::Log::Error("Window size " + std::to_string(width) + "x" + std::to_string(height) +
                           " kept in the store is not from " + std::to_string(kMinSide) + " to " +
                           std::to_string(kMaxSide) +
                           " a side: the window opens at its usual size");
      }
    }
  }
  kept_.size = window_.windowSize();
  // Asked before the window is shown, a desktop opens it full screen at once.
  if (!chosen && engine::Prefs::GetInt(kFullScreen) == 1) window_.SetFullScreen(true);
  kept_ = seen_ = Now();
}

WindowMemory::State WindowMemory::Now() const {
  // Full screen, the window's own size is the one it goes back to.
  if (window_.fullScreen()) return {kept_.size, true};
  return {window_.windowSize(), false};
}

void WindowMemory::AfterFrame() {
  const State now = Now();
  if (now == kept_) {
    heldFrames_ = 0;
    return;
  }
  if (!(now == seen_)) {
    seen_ = now;
    heldFrames_ = 0;
  }
  if (++heldFrames_ >= kSettleFrames) Write(now);
}

void WindowMemory::Keep() {
  if (const State now = Now(); !(now == kept_)) Write(now);
}

void WindowMemory::Write(const State& state) {
  engine::Prefs::SetInt(kFullScreen, state.fullScreen ? 1 : 0);
  if (state.size != kept_.size) {
    engine::Prefs::SetInt(kWidth, state.size.x);
    engine::Prefs::SetInt(kHeight, state.size.y);
  }
  kept_ = seen_ = state;
  heldFrames_ = 0;
}

}  // namespace app
