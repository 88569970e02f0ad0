/*
 * Runs a level's countdown. OnStart looks up the selected level's seconds in LevelTime, and each
 * OnFrame then takes off the frame's time, redraws the clock text and fill bar, and tells
 * GameplayController when the time is gone. Timeover gates all of this and is static, so one value
 * is shared by every instance and outlives them, while ranOut_ belongs to the single timer.
 */
#include "gameplay/time_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/gameplay_controller.h"
#include "global/constants.h"
#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "platform/scene/component_registry.h"

namespace {
// "MM:SS", the minutes widening past 99. Made every frame of a timed level, so without printf.
std::string ClockText(int minutes, int seconds) {
  // Pads each part below 10 with a zero: 5 and 7 give "05:07", 100 and 0 give "100:00".
  std::string text = minutes < 10 ? "0" : "";
  text += std::to_string(minutes);
  text += seconds < 10 ? ":0" : ":";
  text += std::to_string(seconds);
  return text;
}
}  // namespace

void TimeManager::OnStart() {
  const int level = Constants::Getprefs(PrefKeys::kLastSelectedLevel);
  if (level < 0 || static_cast<size_t>(level) >= LevelTime.size()) {
    // The scene check keeps every shipped level covered; a store edited by hand may not be.
    engine::Log::Error("TimeManager: no LevelTime for level " + std::to_string(level) +
                       "; the level plays untimed");
    // Timeover may still be false from an earlier timer, and then the next frame would count down
    // from 0 and fail the level.
    Timeover = true;
    return;
  }
  // allowed_ keeps the starting time as the divisor of the fill bar while currentTime shrinks.
  currentTime = allowed_ = LevelTime[static_cast<size_t>(level)];
  InitializeLevelTimeCounter();
}

void TimeManager::InitializeLevelTimeCounter() {
  Timeover = false;
  ranOut_ = false;
}

void TimeManager::UpdateTimeCounterUI() {
  if (Timeover) return;
  currentTime -= engine().time().deltaTime;
  // Whole minutes and the seconds left over: 75.5 gives 1 and 15, shown as "01:15".
  const float minutes = std::floor(currentTime / 60);
  const float seconds = std::floor(std::fmod(currentTime, 60.0f));
  if (timeCounterText) {
    // A time already past zero (a level allowed none) reads 00:00, not a negative clock.
    const std::string text = ClockText(static_cast<int>(std::clamp(minutes, 0.0f, 1e6f)),
                                       static_cast<int>(std::max(0.0f, seconds)));
    if (timeCounterText->text != text) timeCounterText->text = text;
  }
  if (timeFill) timeFill->SetFillAmount(allowed_ > 0 ? std::max(0.0f, currentTime) / allowed_ : 0);
  // Both parts are rounded down, so the level fails once less than a full second is left, in the
  // same frame the clock first reads 00:00.
  if (minutes <= 0 && seconds <= 0) {
    // Stopping the timer here makes the next frames return early, so LevelFail_Delay is called
    // once for each time it runs out.
    Timeover = true;
    ranOut_ = true;
    GameplayController::Instance().LevelFail_Delay(2);
  }
}

void TimeManager::Addtime() {
  // allowed_ changes too, so the bar starts full again and 7.5 s left shows as half.
  currentTime = allowed_ = 15;
  Timeover = false;
  ranOut_ = false;
}

void TimeManager::Reflect(engine::TypeBuilder<TimeManager>& t) {
  t.Field("timeCounterText", &TimeManager::timeCounterText)
      .Field("timeFill", &TimeManager::timeFill)
      .Field("LevelTime", &TimeManager::LevelTime)
      .Check([](const TimeManager& m) -> engine::Status {
        // Zero and negative times pass this check; UpdateTimeCounterUI shows them as 00:00 with an
        // empty bar.
        for (size_t level = 0; level < m.LevelTime.size(); ++level)
          if (!std::isfinite(m.LevelTime[level]) || m.LevelTime[level] > 3600)
            return engine::Fail("LevelTime of level " + std::to_string(level) +
                                " is not a number of seconds up to an hour");
        return {};
      })
      .Operation("Addtime", &TimeManager::Addtime);
}
