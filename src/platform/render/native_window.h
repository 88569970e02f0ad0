#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  int width = 540;  // portrait, like the phones the game is made for
  int height = 960;
  bool fullScreen = false;
  bool vsync = true;
  std::string title = "Rimshot";
  // What the desktop shows for the window (task bar, switcher): iconSize x iconSize RGBA8
  // pixels, top row first; none when empty.
  int iconSize = 0;
  std::vector<uint8_t> iconRgba{};
};

// An SDL window with its OpenGL ES 3.0 context, current on the thread that made it. It opens
// hidden: making the window and loading the GL driver take most of a start, so a program can
// do them while it still checks its files, and show the window only once it knows it will run.
// Throws std::runtime_error when no window can open, and when SDL found no display and chose a
// video driver that draws into memory (offscreen, dummy): nobody would see that window.
//
// SDL starts its parts (video, audio) safely only one at a time, on one thread. `videoStarted`
// runs on this thread once video has started and before the window and its driver load, the
// longest step: the moment to start another part of SDL and open its device beside them. Should
// the window then fail, SDL's video is left running.
class NativeWindow {
 public:
  explicit NativeWindow(const WindowOptions& options,
                        const std::function<void()>& videoStarted = {});
  NativeWindow(NativeWindow&& other) noexcept;
  NativeWindow& operator=(NativeWindow&& other) noexcept;
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;
  ~NativeWindow();

  void Show();
  SDL_Window* handle() const { return window_; }

 private:
  // Undoes what the constructor got done and throws, with SDL's reason.
  [[noreturn]] void Abandon(const std::string& what);
  void SetIcon(const WindowOptions& options);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  bool leaveVideoOnFailure_ = false;
};

}  // namespace engine
