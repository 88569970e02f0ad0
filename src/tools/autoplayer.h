#pragma once

#include <vector>

#include "platform/core/engine.h"

class GameplayController;
class Shooter;

// A built-in player for tests and soak runs: when a ball is ready it works out a swipe that
// should score and makes it through the same pointer input a player uses. On a result screen it
// presses on, Next after a win and Restart after a loss, so a long run plays level after level.
class Autoplayer : public engine::Behaviour<Autoplayer> {
 public:
  // Pause before each shot, as a player lines up; also lets the last ball clear the rim.
  float aimSeconds = 0.5f;
  // Sideways error added to every release, in pixels; 0 aims true.
  float releaseErrorPixels = 0;
  // Swipes of just this many frames from press to release; 0 lets the planner choose.
  int onlyFrames = 0;

  // How long a result screen stays before the press: its coins are counted up and paid by
  // then.
  float resultSeconds = 3.0f;

  int shotsTaken() const { return shots_; }

  void OnCreate() override { engine().DontDestroyOnLoad(gameObject()); }
  void OnFrame() override;

 private:
  // Taps the result screen's way on once it has been up for resultSeconds; true while a result
  // screen is up.
  bool PressOnThroughResult();
  // The objects of the result panels, active or not, in creation order, gathered once a scene
  // load: a search of every object each frame cost more than the rest of the frame.
  void FindResultPanels();
  static const engine::GameObject* FirstActive(
      const std::vector<engine::Ref<const engine::GameObject>>& panels);

  // Found once a scene and kept: the search walks every object.
  engine::Ref<Shooter> shooter_;
  engine::Ref<GameplayController> controller_;
  double readySince_ = -1;
  // Smoothed frame length: one odd frame must not throw the swipe's timing off.
  float frameSeconds_ = 1.0f / 60.0f;
  int shots_ = 0;
  double resultSince_ = -1;
  std::vector<engine::Ref<const engine::GameObject>> wonPanels_, lostPanels_;
  unsigned long long panelsOfLoad_ = ~0ull;
  bool reportedNoShot_ = false;
};
