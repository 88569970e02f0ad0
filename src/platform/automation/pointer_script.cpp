/*
 * Plays queued pointer gestures into the Pointer over successive frames and offers them as script
 * commands. Running a command only adds to the queue; BeginFrame then advances the front gesture
 * by one event per frame, a down, then moves, then an up. Arguments are checked when the script
 * loads, which is what lets the run functions dereference parsed numbers without testing them.
 */
#include "platform/automation/pointer_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/quoted.h"

namespace engine {

namespace {

// Numbers, the first `points` of them coordinates within reach of a screen.
Status ExpectPoints(const ScriptRunner::Args& args, size_t count, size_t points) {
  // Must come first: it makes sure args[i] exists and that ParseNumber gives a value in the loop
  // below.
  if (Status numbers = ExpectNumbers(args, count); !numbers) return numbers;
  for (size_t i = 0; i < points; ++i)
    if (std::fabs(*ParseNumber(args[i])) > PointerScript::kMaxCoordinate)
      return Fail("coordinate " + Quoted(args[i]) + " beyond " +
                  std::to_string(static_cast<int>(PointerScript::kMaxCoordinate)) + " pixels");
  return {};
}

}  // namespace

// With no duration, the down goes out in one frame and the up in the next.
void PointerScript::Tap(const glm::vec2& at) {
  gestures_.push_back({at, at, 0});
}

void PointerScript::Swipe(const glm::vec2& from, const glm::vec2& to, double seconds) {
  gestures_.push_back({from, to, seconds > 0 ? std::min(seconds, kMaxSwipeSeconds) : 0.0});
}

void PointerScript::BeginFrame() {
  // One gesture at a time, as one finger would make them.
  if (gestures_.empty()) return;
  Gesture& g = gestures_.front();
  const double now = engine_.time().unscaledTime;
  // A negative start marks a gesture whose down has not been sent. Timing begins here, not when it
  // was queued, so waiting behind others does not shorten it.
  if (g.start < 0) {
    g.start = now;
    pointer_.FeedDown(g.from);
    return;
  }
  // Progress from 0 to 1: a 2-second swipe begun at 10.0 is at 0.25 when the time is 10.5. Zero
  // duration counts as complete, which also avoids dividing by zero.
  const double t = g.duration > 0 ? (now - g.start) / g.duration : 1.0;
  if (t >= 1.0 - 1e-9) {
    // The up is sent at the exact end point, however far past the end this frame falls. The next
    // gesture starts a frame later, so two taps take four frames.
    pointer_.FeedUp(g.to);
    gestures_.erase(gestures_.begin());
    return;
  }
  pointer_.FeedMove(g.from + (g.to - g.from) * static_cast<float>(t));
}

void PointerScript::RegisterCommands(ScriptRunner& runner) {
  auto number = [](const std::string& s) { return static_cast<float>(*ParseNumber(s)); };
  runner.Register({"tap", "tap X Y",
                   [](const ScriptRunner::Args& a) { return ExpectPoints(a, 2, 2); },
                   [this, number](const ScriptRunner::Args& a) {
                     Tap({number(a[0]), number(a[1])});
                   }});
  runner.Register(
      {"swipe", "swipe X0 Y0 X1 Y1 SECONDS",
       [](const ScriptRunner::Args& a) -> Status {
         if (Status points = ExpectPoints(a, 5, 4); !points) return points;
         const double seconds = *ParseNumber(a[4]);
         if (seconds < 0) return Fail("negative duration");
         // Swipe would quietly cut this to the limit; failing here reports it when the script
         // loads.
         if (seconds > kMaxSwipeSeconds)
           return Fail("duration " + Quoted(a[4]) + " over " +
                       std::to_string(static_cast<int>(kMaxSwipeSeconds)) + " seconds");
         return {};
       },
       [this, number](const ScriptRunner::Args& a) {
         Swipe({number(a[0]), number(a[1])}, {number(a[2]), number(a[3])}, number(a[4]));
       }});
  runner.Register({"press", "press PATH",
                   [](const ScriptRunner::Args& a) { return ExpectCount(a, 1); },
                   [this](const ScriptRunner::Args& a) {
                     // The path is looked up when the command runs, so the UI need not exist at
                     // load time. A failed lookup is logged and the script goes on.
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
