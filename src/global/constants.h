#pragma once

#include <string>
#include <string_view>

// The game's shared static helpers: event-log operations and the mode label.
class Constants {
 public:
  // Each writes one info line to the debug log; a failure while writing becomes one info line
  // of the operation's error prefix followed by the failure's text, and never reaches the
  // caller.
  static void FBAnalytic_EventLevel_Started(std::string_view mode, int level);
  static void FBAnalytic_EventLevel_pause(std::string_view mode, int level);
  static void FBAnalytic_EventLevel_Complete(std::string_view mode, int level);
  static void FBAnalytic_EventLevel_Fail(std::string_view mode, int level);
  static void FBAnalytic_EventDesign(std::string_view eventName);
  static void NotificationsOpen(std::string_view eventname);
  static void Logs(std::string_view str);
  static void Permanent_Logs(std::string_view str);

  // "" for modes 1 to 8, "World" for every other value.
  static std::string GetCurGameModeName(int index);
};
