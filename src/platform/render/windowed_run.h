#pragma once

#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace engine {

// What a run with a window adds to the engine: the window and the renderer, added as systems
// (the window among the event sources, ahead of the pointer; the renderer last, drawing at the
// end of each frame) and provided as services (engine.Service<Window>(),
// engine.Service<Renderer>()) for the UI and settings. Headless runs create none of it.
class WindowedRun {
 public:
  WindowedRun(Engine& engine, Screen& screen, Pointer& pointer, const WindowOptions& options = {});
  // With a window opened beforehand (see NativeWindow), still hidden until window().Show().
  WindowedRun(Engine& engine, Screen& screen, Pointer& pointer, NativeWindow native);
  WindowedRun(const WindowedRun&) = delete;
  WindowedRun& operator=(const WindowedRun&) = delete;
  ~WindowedRun();

  Window& window() { return window_; }
  Renderer& renderer() { return renderer_; }

 private:
  Engine& engine_;
  Window window_;
  Renderer renderer_;
};

}  // namespace engine
