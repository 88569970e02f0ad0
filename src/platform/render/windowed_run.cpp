/*
 * Ties the lifetime of the window and renderer to their registration with the engine. The window
 * is built first because the renderer's constructor takes it, and member order destroys them in
 * reverse.
 */
#include "platform/render/windowed_run.h"

#include <utility>

#include "platform/core/engine.h"

namespace engine {

WindowedRun::WindowedRun(Engine& engine, Screen& screen, Pointer& pointer,
                         const WindowOptions& options)
    : WindowedRun(engine, screen, pointer, NativeWindow(options)) {}

WindowedRun::WindowedRun(Engine& engine, Screen& screen, Pointer& pointer, NativeWindow native)
    : engine_(engine),
      window_(engine, screen, pointer, std::move(native)),
      renderer_(engine, window_) {
  engine_.AddSystem(window_, Engine::kEventSourceOrder);
  engine_.AddSystem(renderer_, Engine::kDrawOrder);
  engine_.Provide<Window>(window_);
  engine_.Provide<Renderer>(renderer_);
}

// Undoes the constructor's steps backwards, before the members are destroyed.
WindowedRun::~WindowedRun() {
  engine_.Withdraw<Renderer>();
  engine_.Withdraw<Window>();
  engine_.RemoveSystem(renderer_);
  engine_.RemoveSystem(window_);
}

}  // namespace engine
