#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/script_runner.h"
#include "platform/core/result.h"
#include "platform/input/pointer.h"

namespace engine {

// Scripted pointer gestures: taps, swipes spread over frames, and presses on UI buttons.
// Runs before the Pointer settles its frame, so each event is seen in the intended frame.
class PointerScript : public System {
 public:
  // Finds the screen point to press for a UI object path, or fails saying why it cannot.
  using PressResolver = std::function<Result<glm::vec2>(std::string_view path)>;

  // Gestures go one after another, so one that never ended would hold back every later one.
  static constexpr double kMaxSwipeSeconds = 60;
  // Scripted points may lie off the screen, but not beyond any screen.
  static constexpr double kMaxCoordinate = 100'000;

  PointerScript(Engine& engine, Pointer& pointer) : engine_(engine), pointer_(pointer) {}

  // Adds tap, swipe and press to the runner.
  void RegisterCommands(ScriptRunner& runner);
  void SetPressResolver(PressResolver resolver) { resolver_ = std::move(resolver); }

  void Tap(const glm::vec2& at);
  // `seconds` is held between 0 and kMaxSwipeSeconds (NaN counts as 0).
  void Swipe(const glm::vec2& from, const glm::vec2& to, double seconds);
  bool busy() const { return !gestures_.empty(); }

  void BeginFrame() override;

 private:
  struct Gesture {
    glm::vec2 from, to;
    double duration;
    double start = -1;  // run time of the down; -1 until it happened
  };

  Engine& engine_;
  Pointer& pointer_;
  PressResolver resolver_;
  std::vector<Gesture> gestures_;
};

}  // namespace engine
