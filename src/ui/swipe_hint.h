#pragma once

#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Teaches the shot on the court: a fingertip that swipes from the ball toward the hoop, over
// and over, with its trail behind it. It follows the ball's and the rim's places on screen,
// whatever the window's shape. Shown at the start of every level until the player's first
// goal, and gone for the level at the first press. Put it on an object that fills its canvas.
class SwipeHint : public engine::Behaviour<SwipeHint> {
 public:
  static void Reflect(engine::TypeBuilder<SwipeHint>& t);

  // Set once the player has scored a goal: the hint is never shown again.
  static constexpr std::string_view kFirstGoalKey = "firstGoalScored";

  engine::Ref<engine::GameObject> gesture;  // shown and hidden as a whole
  engine::Ref<engine::UiRect> finger;
  std::vector<engine::Ref<engine::UiRect>> trail;  // nearest the finger first
  engine::Ref<engine::CanvasGroup> group;          // fades each stroke in and out
  // The words beside the stroke: at `labelAt` of the way, moved by `labelOffset` canvas units.
  engine::Ref<engine::UiRect> label;
  float labelAt = 0.5f;
  glm::vec2 labelOffset{0.0f};
  // One stroke and the pause after it, in seconds of game time.
  float strokeSeconds = 0.7f;
  float pauseSeconds = 0.5f;
  // How far toward the rim a stroke goes, as a share of the way from the ball.
  float reach = 0.75f;
  // The trail's dots, this many seconds of the stroke apart.
  float trailSpacing = 0.04f;

  bool showing() const { return gesture && gesture->activeSelf(); }

  void OnStart() override;
  void OnFrame() override;

 private:
  void Hide();
  // Finds where the ball and the rim are on the canvas now; false while either is missing or
  // behind the camera.
  bool FindEnds();

  float elapsed_ = 0;
  glm::vec2 from_{0.0f}, to_{0.0f};  // the ball and the rim, in canvas units
};
