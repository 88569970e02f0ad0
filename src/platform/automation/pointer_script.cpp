#include "platform/automation/pointer_script.h"

#include "platform/core/log.h"

namespace engine {

void PointerScript::Tap(const glm::vec2& at) {
  gestures_.push_back({at, at, 0});
}

void PointerScript::Swipe(const glm::vec2& from, const glm::vec2& to, double seconds) {
  gestures_.push_back({from, to, seconds < 0 ? 0 : seconds});
}

void PointerScript::BeginFrame() {
  // One gesture at a time, as one finger would make them.
  if (gestures_.empty()) return;
  Gesture& g = gestures_.front();
  const double now = engine_.time().unscaledTime;
  if (g.start < 0) {
    g.start = now;
    pointer_.FeedDown(g.from);
    return;
  }
  const double t = g.duration > 0 ? (now - g.start) / g.duration : 1.0;
  if (t >= 1.0 - 1e-9) {
    pointer_.FeedUp(g.to);
    gestures_.erase(gestures_.begin());
    return;
  }
  pointer_.FeedMove(g.from + (g.to - g.from) * static_cast<float>(t));
}

void PointerScript::RegisterCommands(ScriptRunner& runner) {
  auto number = [](const std::string& s) { return static_cast<float>(*ParseNumber(s)); };
  runner.Register({"tap", "tap X Y",
                   [](const ScriptRunner::Args& a) { return ExpectNumbers(a, 2); },
                   [this, number](const ScriptRunner::Args& a) {
                     Tap({number(a[0]), number(a[1])});
                   }});
  runner.Register(
      {"swipe", "swipe X0 Y0 X1 Y1 SECONDS",
       [](const ScriptRunner::Args& a) -> Status {
         if (Status numbers = ExpectNumbers(a, 5); !numbers) return numbers;
         if (*ParseNumber(a[4]) < 0) return Fail("negative duration");
         return {};
       },
       [this, number](const ScriptRunner::Args& a) {
         Swipe({number(a[0]), number(a[1])}, {number(a[2]), number(a[3])}, number(a[4]));
       }});
  runner.Register({"press", "press PATH",
                   [](const ScriptRunner::Args& a) { return ExpectCount(a, 1); },
                   [this](const ScriptRunner::Args& a) {
                     const Result<glm::vec2> at =
                         resolver_ ? resolver_(a[0]) : Fail("there is no UI to press on");
                     if (!at) {
                       Log::Error("press " + a[0] + ": " + at.error());
                       return;
                     }
                     Tap(*at);
                   }});
}

}  // namespace engine
