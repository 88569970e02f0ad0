#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A program's window on the X display of DISPLAY, seen and handled from outside as a desktop
// would: found by the process that opened it (_NET_WM_PID).

// The icon the window offers the desktop (_NET_WM_ICON): its first image.
struct WindowIcon {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // width x height pixels, top row first
};

// The icon of the top-level window of process `pid`, or nothing when it has no such window or
// the window has no icon.
std::optional<WindowIcon> IconOfWindowOf(pid_t pid);

// Gives the window of process `pid` the size `width` x `height`, as a drag of its edge would;
// false when it has no window.
bool ResizeWindowOf(pid_t pid, int width, int height);

// The size of the display's screen, or nothing without a display.
std::optional<std::pair<int, int>> ScreenSize();

// Another program's window in front, with the input focus: the window that had the focus loses
// it. While it lives; then the focus goes back to the window of `pid`.
class WindowInFront {
 public:
  explicit WindowInFront(pid_t pid);
  WindowInFront(const WindowInFront&) = delete;
  WindowInFront& operator=(const WindowInFront&) = delete;
  ~WindowInFront();
  bool up() const { return window_ != 0; }

 private:
  pid_t pid_;
  void* display_ = nullptr;
  unsigned long window_ = 0;
};

// Gives the window of process `pid` the input focus; false when it has no window.
bool FocusWindowOf(pid_t pid);
// Hides (unmaps) the window of process `pid`, as minimising does, or shows it again.
bool SetWindowOfShown(pid_t pid, bool shown);

// Presses and lets go of the key F11 in the window of process `pid`; false when it has none.
bool PressF11In(pid_t pid);
