/*
 * Finds a process's window on the X display by the process id that the window declares, and copies
 * out the first image of its icon. It opens a connection of its own, walks the direct children of
 * the root window and reads their properties as lists of numbers. A window without a complete icon
 * is passed over for the next one.
 */
#include "window_icon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace {

// One property of `window` as 32-bit items (Xlib hands them over as longs).
std::vector<unsigned long> Property(Display* display, Window window, const char* name) {
  const Atom atom = XInternAtom(display, name, True);
  // True means look up only: a name no one has interned gives None, so no window can carry that
  // property.
  if (atom == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length is counted in 32-bit units. A property of a type other than XA_CARDINAL yields no
  // items.
  if (XGetWindowProperty(display, window, atom, 0, 1 << 24, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success)
    return {};
  std::vector<unsigned long> items;
  if (data && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    items.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return items;
}

}  // namespace

std::optional<WindowIcon> IconOfWindowOf(pid_t pid) {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) return std::nullopt;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children,
                  &count))
    return std::nullopt;
  std::optional<WindowIcon> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    const std::vector<unsigned long> owner = Property(display.get(), children[i], "_NET_WM_PID");
    if (owner.size() != 1 || owner[0] != static_cast<unsigned long>(pid)) continue;
    const std::vector<unsigned long> icon = Property(display.get(), children[i], "_NET_WM_ICON");
    if (icon.size() < 2) continue;
    WindowIcon image{static_cast<int>(icon[0]), static_cast<int>(icon[1]), {}};
    const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    // The list holds width, height, then one ARGB value per pixel, so a 16x16 image needs 2 + 256
    // = 258 items. Further sizes may follow and are ignored.
    if (icon.size() < 2 + pixels) continue;
    for (size_t p = 0; p < pixels; ++p) image.argb.push_back(static_cast<uint32_t>(icon[2 + p]));
    found = std::move(image);
  }
  if (children) XFree(children);
  return found;
}
