#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web addresses in the system's browser. Only http and https addresses are opened;
// anything else is refused with an error line, so a bad setting can never start another
// program. A browser that is not allowed to launch (headless runs, tests) only writes an info
// line; every address it was asked to open and accepted is kept, in order, for tests to read.
class WebBrowser {
 public:
  explicit WebBrowser(bool launch) : launch_(launch) {}

  // True when the address was accepted (and, when launching, handed to the system).
  bool Open(std::string_view url);
  const std::vector<std::string>& opened() const { return opened_; }

  // http:// or https:// (any case) followed by a host, with no spaces or control characters.
  static bool IsWebAddress(std::string_view url);

 private:
  bool launch_;
  std::vector<std::string> opened_;
};

}  // namespace engine
