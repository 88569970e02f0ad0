#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <vector>

// The icon a program's window offers the desktop (_NET_WM_ICON on the X display of DISPLAY):
// its first image, as the window manager would read it.
struct WindowIcon {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // width x height pixels, top row first
};

// The icon of the top-level window that process `pid` opened (_NET_WM_PID), or nothing when it
// has no such window or the window has no icon.
std::optional<WindowIcon> IconOfWindowOf(pid_t pid);
