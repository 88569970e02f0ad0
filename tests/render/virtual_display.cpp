/*
 * Starts an Xvfb child process, reads its display number from a pipe and points this process's
 * environment at it. Failures end construction early with a reason in error_. The destructor stops
 * and reaps the child.
 */
#include "virtual_display.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string FindXvfb() {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::string path = std::string(dir) + "/Xvfb";
    if (std::filesystem::exists(path)) return path;
  }
  return {};
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  const std::string xvfb = FindXvfb();
  if (xvfb.empty()) {
    error_ = "Xvfb is not installed (Debian package xvfb); window tests need it";
    return;
  }
  int ready[2];
  if (pipe(ready) != 0) {
    error_ = "no pipe for Xvfb";
    return;
  }
  server_ = fork();
  if (server_ == 0) {
    close(ready[0]);
    // -displayfd: Xvfb takes the first free display and writes its number once it listens.
    const std::string fd = std::to_string(ready[1]);
    execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24",
          "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Once the parent's copy is closed, a child that exits early leaves no writer, so read returns 0
  // and the loop ends without waiting for the timeout.
  close(ready[1]);
  std::string display;
  pollfd waiting{ready[0], POLLIN, 0};
  char c = 0;
  while (poll(&waiting, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') display += c;
  close(ready[0]);
  if (display.empty()) {
    error_ = "Xvfb did not start";
    return;
  }
  // A reply of "99\n" becomes ":99".
  setenv("DISPLAY", (":" + display).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

VirtualDisplay::~VirtualDisplay() {
  // Still -1 if no fork succeeded; kill(-1) would signal every process this user may signal.
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}
