#pragma once

#include <memory>
#include <string_view>

// Scene event lines: SceneName=====Identifier======value.
class LogEvents {
 public:
  // The one plain LogEvents object of the run, made on first use.
  static LogEvents& Instance();

  void EventStarted(std::string_view sceneName, std::string_view identifier,
                    std::string_view value);
  void EventCompleted(std::string_view sceneName, std::string_view identifier,
                      std::string_view value);
  void EventFailed(std::string_view sceneName, std::string_view identifier, std::string_view value);
  void Event(std::string_view sceneName, std::string_view identifier, std::string_view value);

 private:
  static void Write(std::string_view sceneName, std::string_view identifier,
                    std::string_view value);
};
