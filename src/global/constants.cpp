#include "global/constants.h"

#include <exception>
#include <functional>

#include "platform/core/log.h"

namespace {

std::string Underscored(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == ' ') c = '_';
  return out;
}

// Builds and writes one event line; a failure is reported under `errorPrefix` instead, as an
// event line like the one it replaces. Nothing reaches the caller, whatever was thrown.
void WriteEvent(const char* errorPrefix, const std::function<std::string()>& line) noexcept {
  try {
    try {
      engine::Log::Info(line());
    } catch (const std::exception& e) {
      engine::Log::Info(std::string(errorPrefix) + e.what());
    } catch (...) {
      engine::Log::Info(std::string(errorPrefix) + "unknown error");
    }
  } catch (...) {
    // The log cannot take even the report of its own failure; there is nowhere left to say so.
  }
}

}  // namespace

void Constants::FBAnalytic_EventLevel_Started(std::string_view mode, int level) {
  WriteEvent("Error in Analytics:", [&] {
    return "Level_started_Mode_" + Underscored(mode) + "_Lvl_" + std::to_string(level);
  });
}

void Constants::FBAnalytic_EventLevel_pause(std::string_view mode, int level) {
  WriteEvent("Error in Analytics:", [&] {
    return "Level_pause_Mode_" + Underscored(mode) + "_Lvl_" + std::to_string(level);
  });
}

void Constants::FBAnalytic_EventLevel_Complete(std::string_view mode, int level) {
  WriteEvent("Error in Analytics: ", [&] {
    return "Lvl_complete_Mode_" + Underscored(mode) + "_Level_" + std::to_string(level);
  });
}

void Constants::FBAnalytic_EventLevel_Fail(std::string_view mode, int level) {
  WriteEvent("Error in Analytics: ", [&] {
    return "Lvl_Fail_Mode_" + Underscored(mode) + "_Level_" + std::to_string(level);
  });
}

void Constants::FBAnalytic_EventDesign(std::string_view eventName) {
  WriteEvent("Error in Analytics: ", [&] { return Underscored(eventName); });
}

void Constants::NotificationsOpen(std::string_view eventname) {
  WriteEvent("Analytics_Design: Error in Analytics: ",
             [&] { return "AnalyticsNotification: " + std::string(eventname); });
}

void Constants::Logs(std::string_view str) {
  engine::Log::Info(str);
}
void Constants::Permanent_Logs(std::string_view str) {
  engine::Log::Info(str);
}

std::string Constants::GetCurGameModeName(int index) {
  return index >= 1 && index <= 8 ? "" : "World";
}
