/*
 * Owns the SDL window and its ImGui session, and turns SDL events into calls on the engine, the
 * pointer and the Screen. BeginFrame drains the event queue through Handle, which converts
 * positions to bottom-left pixels using the size last stored in screen_. UpdateScreen must
 * therefore follow whatever changes the drawable size. Focus and away states are remembered so
 * that the engine hears only of changes, and finger_ remembers which touch is driving the pointer.
 */
#include "platform/render/window.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/render/imgui_session.h"

namespace engine {

// Shows the window only after the other constructor has finished, so a failing ImGui session
// throws while the window is still hidden.
Window::Window(Engine& engine, Screen& screen, Pointer& pointer, const WindowOptions& options)
    : Window(engine, screen, pointer, NativeWindow(options)) {
  Show();
}

// window_ is read from native_, not from the moved-from parameter, and so relies on native_ being
// declared first.
Window::Window(Engine& engine, Screen& screen, Pointer& pointer, NativeWindow native)
    : engine_(engine),
      screen_(screen),
      pointer_(pointer),
      native_(std::move(native)),
      window_(native_.handle()) {
  try {
    imgui_ = std::make_unique<ImGuiSession>();
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(e.what()) + ": " + SDL_GetError());
  }
  UpdateScreen();
}

void Window::Show() {
  native_.Show();
}

// Defined here because the header only forward-declares ImGuiSession, and unique_ptr needs the
// full type to delete it.
Window::~Window() = default;

glm::ivec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

bool Window::fullScreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test covers both
  // kinds of full screen.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

DisplayMode Window::displayResolution() const {
  SDL_DisplayMode mode{};
  // SDL returns a negative index on failure; the first display stands in for it. If its mode
  // cannot be read either, the result is all zeros.
  const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
  if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return {};
  return {mode.w, mode.h, mode.refresh_rate};
}

void Window::SetResolution(int width, int height, bool fullScreen) {
  // Full screen is left before the size is set, so that the size applies to the windowed state. A
  // width or height of zero or less keeps the present size.
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!fullScreen && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
  UpdateScreen();
}

void Window::SetFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Refreshed at once: the size event SDL queues is not handled until the next BeginFrame, and
  // screen_ would be stale until then.
  UpdateScreen();
}

glm::ivec2 Window::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

void Window::UpdateScreen() {
  const glm::ivec2 pixels = size();
  screen_.width = pixels.x;
  screen_.height = pixels.y;
  screen_.fullScreen = fullScreen();
}

glm::vec2 Window::ToScreen(float x, float y) const {
  // Window coordinates run top-down and may be points rather than pixels (high-DPI).
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // With a window of 800 x 600 points drawn at 1600 x 1200 pixels the scale is 2, so the point
  // (100, 0) becomes (200, 1199), on the top row. A window with no size falls back to a scale of 1
  // rather than dividing by zero.
  const glm::vec2 scale =
      w > 0 && h > 0 ? glm::vec2(screen_.width, screen_.height) / glm::vec2(w, h) : glm::vec2(1.0f);
  return {x * scale.x, static_cast<float>(screen_.height) - 1.0f - y * scale.y};
}

glm::vec2 Window::FingerToScreen(float x, float y) const {
  // Finger positions are shares of the window, top-down.
  return {x * static_cast<float>(screen_.width),
          static_cast<float>(screen_.height) * (1.0f - y) - 1.0f};
}

void Window::SetFocus(bool focused) {
  // focused_ starts true, so the focus event of a newly opened window sends nothing; the first
  // loss does.
  if (focused == focused_) return;
  focused_ = focused;
  engine_.SendAppFocus(focused);
}

// Minimising sends both hidden and minimised, restoring both shown and restored (which of each
// pair comes depends on the desktop): either of a pair is the one trip.
void Window::SetAway(bool away) {
  if (away == away_) return;
  away_ = away;
  engine_.SendAppPause(away);
}

void Window::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      engine_.RequestQuit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetAway(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetAway(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetFocus(true);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          SetAway(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          SetAway(false);
          break;
        // SDL sends this for resizes made by the program as well as by the user, unlike
        // SDL_WINDOWEVENT_RESIZED.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateScreen();
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      HandleKey(e);
      break;
    // Touches also arrive as mouse events; those are dropped, the finger speaks for itself.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointer_.FeedDown(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointer_.FeedUp(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Moves are passed on whether or not a button is down.
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        pointer_.FeedMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
      // Later fingers are ignored while one is held, so the pointer never jumps between touches.
      if (!finger_) {
        finger_ = e.tfinger.fingerId;
        pointer_.FeedDown(FingerToScreen(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      // An empty finger_ equals no id. A second finger still down after the first lifts therefore
      // stays ignored; only a new touch takes over.
      if (finger_ == e.tfinger.fingerId)
        pointer_.FeedMove(FingerToScreen(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (finger_ == e.tfinger.fingerId) {
        finger_.reset();
        pointer_.FeedUp(FingerToScreen(e.tfinger.x, e.tfinger.y));
      }
      break;
    default:
      break;
  }
}

void Window::HandleKey(const SDL_Event& e) {
  // Without this, holding F11 would flip full screen back and forth.
  if (e.key.repeat) return;  // a key held down acts once
  const SDL_Keycode key = e.key.keysym.sym;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
    // The service is optional: without a BackKey the press is dropped.
    if (auto* back = engine_.Service<BackKey>()) back->FeedPress();
  } else if (key == SDLK_F11 ||
             ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
    SetFullScreen(!fullScreen());
  }
}

void Window::BeginFrame() {
  // Empties the whole queue, so a press and release that arrive together are both fed, in order,
  // in one frame.
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

}  // namespace engine
