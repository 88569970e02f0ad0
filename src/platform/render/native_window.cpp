#include "platform/render/native_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

NativeWindow::NativeWindow(const WindowOptions& options,
                           const std::function<void()>& videoStarted) {
  // The click that brings the window forward is a press too, as a tap is on a phone.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL video did not start: ") + SDL_GetError());
  videoStarted_ = true;
  // With no display SDL falls back on its drivers that draw into memory: a window there shows
  // nothing to anyone, so it counts as none.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    Close();
    throw std::runtime_error("No display: SDL's video driver is \"" + driver + "\"");
  }
  if (videoStarted) {
    videoStarted();
    // Another part of SDL may be opening beside this one now: should the window fail, its video
    // is left running rather than ended under it.
    leaveVideoOnFailure_ = true;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // High-DPI: a phone's browser gives the canvas a pixel per device pixel, not per point; the
  // input already maps points to pixels.
  Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) Abandon("The window did not open");
  SetIcon(options);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Abandon("No OpenGL ES 3.0 context");
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

NativeWindow::NativeWindow(NativeWindow&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)),
      context_(std::exchange(other.context_, nullptr)),
      videoStarted_(std::exchange(other.videoStarted_, false)) {}

NativeWindow& NativeWindow::operator=(NativeWindow&& other) noexcept {
  if (this != &other) {
    Close();
    window_ = std::exchange(other.window_, nullptr);
    context_ = std::exchange(other.context_, nullptr);
    videoStarted_ = std::exchange(other.videoStarted_, false);
  }
  return *this;
}

NativeWindow::~NativeWindow() {
  Close();
}

void NativeWindow::SetIcon(const WindowOptions& options) {
  const size_t side = static_cast<size_t>(std::max(options.iconSize, 0));
  if (side == 0 || options.iconRgba.size() != side * side * 4) return;
  // SDL copies the pixels into the window's icon: the surface only lends them.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(options.iconRgba.data()), options.iconSize, options.iconSize, 32,
      options.iconSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void NativeWindow::Show() {
  SDL_ShowWindow(window_);
}

void NativeWindow::Abandon(const std::string& what) {
  // The reason is copied before Close, whose own SDL calls could replace the error text. Close is
  // called by hand because a constructor that throws never has its destructor run.
  const std::string why = what + ": " + SDL_GetError();
  if (leaveVideoOnFailure_) videoStarted_ = false;
  Close();
  throw std::runtime_error(why);
}

void NativeWindow::Close() {
  // The context goes before the window it was made for. Resetting the fields below makes a second
  // Close do nothing.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  context_ = nullptr;
  window_ = nullptr;
  videoStarted_ = false;
}

}  // namespace engine
