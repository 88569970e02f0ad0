#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The frame-rate guard. In a gameplay scene that stays below 20 frames per second for
// timerForFPS_Low seconds of slow frames it lowers the rendering resolution one step, to 90,
// 80, 70 and then 60 % of the native one, and remembers the step for later runs; a rate of
// recoverFrameRate or more held for recoverSeconds on end gives one step back. The native
// resolution is the window's drawable size, taken at each creation and whenever the window
// changes size; the main menu shows it. Its start sets the physics step to 0.0334 s for the run.
class QualitySettingsAdjuster : public engine::Behaviour<QualitySettingsAdjuster> {
 public:
  static void Reflect(engine::TypeBuilder<QualitySettingsAdjuster>& t);

  enum class SceneType { Mainmenu = 0, Gameplay = 1 };

  static constexpr float kLowFrameRate = 20.0f;
  static constexpr float kPhysicsStep = 0.0334f;

  SceneType thisSceneType = SceneType::Mainmenu;
  float currentFrameRate = 0;
  float timerForFPS_Low = 5;
  float updateRate = 1.0f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  // The next step, 0 to 3; 4 once every step is taken.
  int counter = 0;
  float timer = 0;
  float screenWidth = 0;
  float screenHeight = 0;
  // A step back up waits for this rate, well above the slow one so that the dearer frame it
  // brings stays above it too, held without a break for recoverSeconds.
  float recoverFrameRate = 30;
  float recoverSeconds = 20;
  float recoverTimer = 0;
  // The step whose resolution is shown, 0 to 3; -1 for the native resolution.
  int stepInForce = -1;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void GetOriginalResolution();
  void AdjustResolution();
  void StartNewInterval();
  void ResetTimeLeft() { timeleft = 1 / updateRate; }
  void UseOptimalResolution();
  void UseOriginalResolution();
  void QualityChange();

 private:
  void SetResolution(int width, int height, bool fullScreen);
  // Width and height of a step of the ladder (-1: the native resolution).
  int WidthAt(int step) const;
  int HeightAt(int step) const;
  // The step nearest to a reduced width of a native one.
  static int StepOf(int reducedWidth, int nativeWidth);
  void RaiseResolution();
  void FollowWindow();
};
