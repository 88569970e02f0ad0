#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/fill_bar.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The loading scene's screen: fades in, loads the selected mode's gameplay scene behind a bar
// driven by time alone, fades out over the new scene and goes.
class ScreenLoader : public engine::Behaviour<ScreenLoader> {
 public:
  static void Reflect(engine::TypeBuilder<ScreenLoader>& t);

  std::string sceneToLoad;
  engine::Ref<engine::FillBar> Fillbar;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // The bar gains speed × 0.01 per second of game time.
  float speed = 30;
  // How long the screen stays up, uncovered, after a full-screen ad over it has gone.
  float tipSeconds = 2;

  void OnStart() override;

  void StartGame();
  engine::Routine FadeLoadingScreen(float targetValue, float duration);
  void OpenLink(const std::string& url);

 private:
  engine::Routine StartLoad();

  int fadesRunning_ = 0;
};
