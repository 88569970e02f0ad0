/*
 * Finds another process's window on the X display and reads its icon, resizes, shows, hides or
 * focuses it, or sends it a key. Each free function opens its own connection and closes it on
 * return; those that act on a window look it up again through WindowOf, so nothing is remembered
 * between calls. Requests end in XSync, so the server has handled them before the connection
 * closes. WindowInFront alone holds a connection for its lifetime, because its window would vanish
 * with it, and hands the focus back through FocusWindowOf.
 */
#include "x_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <memory>

namespace {

using DisplayHandle = std::unique_ptr<Display, int (*)(Display*)>;

// A request the server refuses (a window gone, one not shown) fails the call that made it, not
// the whole test program, as Xlib's own handler would.
int KeepGoing(Display*, XErrorEvent*) {
  return 0;
}

// The error handler is set for the whole process, not for one connection, so setting it again on
// each call does no harm. Without a display the handle is null, and unique_ptr then never calls
// XCloseDisplay; callers test the handle before they use it.
DisplayHandle Open() {
  XSetErrorHandler(KeepGoing);
  return {XOpenDisplay(nullptr), XCloseDisplay};
}

// One property of `window` as 32-bit items (Xlib hands them over as longs).
std::vector<unsigned long> Property(Display* display, Window window, const char* name) {
  // True asks only for an atom that already exists: a name no client has interned cannot be a
  // property of any window.
  const Atom atom = XInternAtom(display, name, True);
  if (atom == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so up to 16777216 items come back in one read; a 256 x 256
  // icon takes 65538. A property of another type than CARDINAL succeeds with a count of 0 and
  // gives an empty list.
  if (XGetWindowProperty(display, window, atom, 0, 1 << 24, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success)
    return {};
  std::vector<unsigned long> items;
  if (data && format == 32) {
    // With format 32 each item fills a whole long, 8 bytes on 64-bit Linux, so stepping by
    // uint32_t would read halves.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    items.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return items;
}

// The top-level window process `pid` opened, or None.
Window WindowOf(Display* display, pid_t pid) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return None;
  Window found = None;
  // Only direct children of the root are looked at, and the first match ends the search.
  for (unsigned int i = 0; i < count && found == None; ++i) {
    const std::vector<unsigned long> owner = Property(display, children[i], "_NET_WM_PID");
    if (owner.size() == 1 && owner[0] == static_cast<unsigned long>(pid)) found = children[i];
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

std::optional<WindowIcon> IconOfWindowOf(pid_t pid) {
  const DisplayHandle display = Open();
  if (!display) return std::nullopt;
  const Window window = WindowOf(display.get(), pid);
  if (window == None) return std::nullopt;
  const std::vector<unsigned long> icon = Property(display.get(), window, "_NET_WM_ICON");
  // Width and height come first, then the pixels: a 2 x 2 icon needs 2 + 4 = 6 items. Items beyond
  // that belong to further images and are ignored.
  if (icon.size() < 2) return std::nullopt;
  WindowIcon image{static_cast<int>(icon[0]), static_cast<int>(icon[1]), {}};
  const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  if (icon.size() < 2 + pixels) return std::nullopt;
  for (size_t p = 0; p < pixels; ++p) image.argb.push_back(static_cast<uint32_t>(icon[2 + p]));
  return image;
}

bool ResizeWindowOf(pid_t pid, int width, int height) {
  const DisplayHandle display = Open();
  if (!display) return false;
  const Window window = WindowOf(display.get(), pid);
  if (window == None) return false;
  XResizeWindow(display.get(), window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display.get(), False);
  return true;
}

WindowInFront::WindowInFront(pid_t pid) : pid_(pid) {
  XSetErrorHandler(KeepGoing);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  display_ = display;
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 200, 0, 0, 0);
  // Only a viewable window can take the focus, so mapping comes before XSetInputFocus.
  XMapWindow(display, window);
  XSync(display, False);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  window_ = window;
}

WindowInFront::~WindowInFront() {
  if (!display_) return;
  auto* display = static_cast<Display*>(display_);
  if (window_) XDestroyWindow(display, window_);
  // The server must have destroyed the window before FocusWindowOf asks for the focus on a
  // connection of its own, as requests on two connections have no fixed order.
  XSync(display, False);
  XCloseDisplay(display);
  FocusWindowOf(pid_);
}

bool FocusWindowOf(pid_t pid) {
  const DisplayHandle display = Open();
  if (!display) return false;
  const Window window = WindowOf(display.get(), pid);
  if (window == None) return false;
  XWindowAttributes attributes{};
  XGetWindowAttributes(display.get(), window, &attributes);
  // Focusing a window that is not viewable is an error KeepGoing would swallow, and the call would
  // report success. If the attributes cannot be read, map_state keeps its zero, IsUnmapped, and
  // this returns false too.
  if (attributes.map_state != IsViewable) return false;
  XSetInputFocus(display.get(), window, RevertToParent, CurrentTime);
  XSync(display.get(), False);
  return true;
}

bool SetWindowOfShown(pid_t pid, bool shown) {
  const DisplayHandle display = Open();
  if (!display) return false;
  const Window window = WindowOf(display.get(), pid);
  if (window == None) return false;
  if (shown) {
    XMapWindow(display.get(), window);
  } else {
    XUnmapWindow(display.get(), window);
  }
  XSync(display.get(), False);
  return true;
}

std::optional<std::pair<int, int>> ScreenSize() {
  const DisplayHandle display = Open();
  if (!display) return std::nullopt;
  const int screen = DefaultScreen(display.get());
  return std::pair{DisplayWidth(display.get(), screen), DisplayHeight(display.get(), screen)};
}

bool PressF11In(pid_t pid) {
  const DisplayHandle display = Open();
  if (!display) return false;
  const Window window = WindowOf(display.get(), pid);
  if (window == None) return false;
  XKeyEvent key{};
  key.display = display.get();
  key.window = window;
  key.root = DefaultRootWindow(display.get());
  key.same_screen = True;
  // Keycodes differ between keyboards, so the server's own mapping is asked for the one that gives
  // F11.
  key.keycode = XKeysymToKeycode(display.get(), XK_F11);
  for (const int type : {KeyPress, KeyRelease}) {
    key.type = type;
    XSendEvent(display.get(), window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
               reinterpret_cast<XEvent*>(&key));
  }
  XSync(display.get(), False);
  return true;
}
