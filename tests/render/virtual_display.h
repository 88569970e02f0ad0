#pragma once

#include <sys/types.h>

#include <string>

// An Xvfb server on a display number it picks itself, for tests that open a real window with
// Mesa's software renderer. Points DISPLAY, SDL and Mesa at it while it lives.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  // Empty when the server is up; otherwise why it is not.
  const std::string& error() const { return error_; }

 private:
  pid_t server_ = -1;
  std::string error_;
};
