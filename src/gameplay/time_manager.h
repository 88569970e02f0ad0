#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The level timer on the HUD's time bar: counts the selected level's time down in game time
// and fails the level when it runs out. It counts only while the bar is shown, so an untimed
// level (whose bar is hidden) never runs it, and neither does a paused or finished one.
class TimeManager : public engine::Behaviour<TimeManager> {
 public:
  static void Reflect(engine::TypeBuilder<TimeManager>& t);

  engine::Ref<engine::Text> timeCounterText;
  // Shows the share of the level's time that is left.
  engine::Ref<engine::FillBar> timeFill;
  float currentTime = 0;
  // Seconds allowed for each level number of the mode.
  std::vector<float> LevelTime;
  // True while no timer is running.
  static inline bool Timeover = true;

  void OnStart() override;
  void OnFrame() override { UpdateTimeCounterUI(); }

  void UpdateTimeCounterUI();
  void InitializeLevelTimeCounter();
  // Sets the time left to 15 s (it does not add) and restarts a stopped timer.
  void Addtime();
  // This timer reached zero and has not been restarted since.
  bool ranOut() const { return ranOut_; }

 private:
  float allowed_ = 0;
  bool ranOut_ = false;
};
