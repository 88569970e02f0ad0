#pragma once

#include <glm/glm.hpp>

#include "app/options.h"
#include "platform/render/window.h"

namespace app {

// The window's size and the full-screen choice, kept in the preference store across runs
// ("WindowWidth", "WindowHeight", "FullScreen"). A start whose command line sets neither
// (--size, --fullscreen) takes them. What the player changes during a run (a resize, F11 or
// Alt+Enter, the settings' switch) is kept once it has held for a few frames, so a drag
// of the window's edge writes once, and at the end of the run; a run that changes nothing
// writes nothing. The size kept is the window's own, not the full screen's.
class WindowMemory {
 public:
  // Gives the window, still hidden, the kept size and full screen. A kept size outside what --size
  // takes is left alone, with one error line.
  WindowMemory(engine::Window& window, const Options& options);
  void AfterFrame();
  void Keep();

 private:
  struct State {
    glm::ivec2 size{0};
    bool fullScreen = false;
    bool operator==(const State&) const = default;
  };
  State Now() const;
  void Write(const State& state);

  engine::Window& window_;
  State kept_, seen_;
  int heldFrames_ = 0;
};

}  // namespace app
