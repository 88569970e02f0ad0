/*
 * Builds scene event lines and sends them to the log at info level. The four public methods all
 * pass through Write with one layout, so a failed event reads like a started one unless the
 * caller's own text tells them apart.
 */
#include "global/log_events.h"

#include <string>

#include "platform/core/log.h"

LogEvents& LogEvents::Instance() {
  static LogEvents instance;
  return instance;
}

void LogEvents::Write(std::string_view sceneName, std::string_view identifier,
                      std::string_view value) {
  std::string line(sceneName);
  line.append("=====").append(identifier).append("======").append(value);
  engine::Log::Info(line);
}

void LogEvents::EventStarted(std::string_view s, std::string_view i, std::string_view v) {
  Write(s, i, v);
}
void LogEvents::EventCompleted(std::string_view s, std::string_view i, std::string_view v) {
  Write(s, i, v);
}
void LogEvents::EventFailed(std::string_view s, std::string_view i, std::string_view v) {
  Write(s, i, v);
}
void LogEvents::Event(std::string_view s, std::string_view i, std::string_view v) {
  Write(s, i, v);
}
