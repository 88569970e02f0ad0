#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "platform/core/random.h"
#include "platform/core/system.h"
#include "platform/device/device.h"
#include "tools/screen_explorer.h"
#include "tools/stuck_screen_watch.h"

namespace engine {
class Engine;
}
struct VisibleControl;

// A bot that plays the way a restless player does, through the same pointer a player uses: it
// presses random controls on screen, makes swipes (mostly shots that should score, some sent
// astray, some anywhere), closes or clicks full-screen ads after a while, answers the consent
// form either way, now and then sends the game to the background and back and drops the
// network for a while. Every action is one info line; a screen with nothing to press for
// StuckScreenWatch::kLimitSeconds of run time (outside the splash, the loading screen and ads)
// is one error line. Its draws come from its own stream, so the game's draws stay as they are.
//
// It joins the engine's frame where a script's commands run, before the pointer is fed, and
// leaves it when destroyed. From its start, full-screen ads wait for it to close them.
class Monkey : public engine::System {
 public:
  Monkey(engine::Engine& engine, uint64_t seed);
  ~Monkey() override;
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  void BeginFrame() override;

  int actions() const { return actions_; }

 private:
  bool AnswerSdk(double now);
  void Act(double now);
  enum class Court { None, BallWaiting, BallAway };
  // Where a level is being played: whether its ball waits for a swipe.
  Court OnCourt() const;
  // A swipe that should score, or a little or well off; false when there is none from here.
  bool TryShot();
  void PressControl(const VisibleControl& control);
  void RandomSwipe();
  // Whether `at` lies on a control that would end the program.
  bool OnEndingControl(const glm::vec2& at) const;
  void RandomTap();
  void GoToBackground(double now);
  void DropNetwork(double now);
  bool WatchForStuckScreen(bool adShowing);
  void Report(const std::string& action);

  engine::Engine& engine_;
  engine::Random random_;
  StuckScreenWatch watch_;
  ScreenExplorer explorer_;
  double nextActionAt_ = 0;
  // A full-screen ad or the consent form on screen gets its answer at this run time.
  std::optional<double> answerAt_;
  std::optional<double> backAt_;  // in the background until then
  std::optional<double> networkBackAt_;
  engine::Reachability networkBefore_ = engine::Reachability::LocalAreaNetwork;
  // Smoothed frame length: one odd frame must not throw a shot's timing off.
  float frameSeconds_ = 1.0f / 60.0f;
  int actions_ = 0;
};
