#pragma once

#include <sstream>
#include <string_view>

// The ad code's debug-log operation.
class Logging {
 public:
  // Writes `message` (anything a stream takes) as one info line.
  template <class T>
  static void Log(const T& message) {
    std::ostringstream text;
    text << message;
    Write(text.str());
  }

 private:
  static void Write(std::string_view line);
};
