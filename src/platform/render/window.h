#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/system.h"
#include "platform/render/native_window.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class ImGuiSession;
class Pointer;
struct Screen;

struct DisplayMode {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // Hz, 0 when unknown
};

// The game's window: SDL2 with an OpenGL ES 3.0 context and Dear ImGui for the 2D layer.
// Keeps the Screen service at the window's pixel size. As a system it turns SDL's events
// into the frame's platform events: mouse and the first finger into the pointer (screen
// pixels, origin bottom-left), losing and regaining the focus into application focus events,
// being minimised or hidden (a trip to the background) into application pause (and back into
// resume), closing into a quit request; Esc (and a phone's back button) into the back key's
// press (the BackKey service, where there is one), F11 and Alt+Enter into switching between
// full screen and a window, as desktop programs do. Add it before the pointer, so events reach
// the pointer in the frame they arrive. Throws std::runtime_error when no window can open.
class Window : public System {
 public:
  Window(Engine& engine, Screen& screen, Pointer& pointer, const WindowOptions& options = {});
  // Takes a window opened beforehand, still hidden until Show.
  Window(Engine& engine, Screen& screen, Pointer& pointer, NativeWindow native);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  // Pixels of the drawing surface.
  glm::ivec2 size() const;
  bool fullScreen() const;
  // The display the window is on, at its current mode.
  DisplayMode displayResolution() const;
  // Full screen takes the display's own mode (no mode switch); windowed takes the size.
  void SetResolution(int width, int height, bool fullScreen);
  // Leaving full screen gives the window back the size it had.
  void SetFullScreen(bool fullScreen);
  // The window's size on the desktop (points, which high-DPI displays draw with more pixels).
  glm::ivec2 windowSize() const;
  void Swap();
  void Show();
  SDL_Window* handle() const { return window_; }
  ImGuiSession& imgui() const { return *imgui_; }

  void BeginFrame() override;

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void UpdateScreen();
  void SetFocus(bool focused);
  void SetAway(bool away);
  glm::vec2 ToScreen(float x, float y) const;
  glm::vec2 FingerToScreen(float x, float y) const;

  Engine& engine_;
  Screen& screen_;
  Pointer& pointer_;
  // Destroyed after the overlay session, which still needs the context.
  NativeWindow native_;
  SDL_Window* window_;
  std::unique_ptr<ImGuiSession> imgui_;
  bool focused_ = true, away_ = false;
  std::optional<int64_t> finger_;
};

}  // namespace engine
