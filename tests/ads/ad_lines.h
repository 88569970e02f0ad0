#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

// The lines of `log` the ad manager writes (they start with "QV >> "), in order.
inline std::vector<std::string> AdLines(const engine::Log::Capture& log) {
  std::vector<std::string> lines;
  for (const std::string& text : log.texts())
    if (text.starts_with("QV >> ")) lines.push_back(text);
  return lines;
}
