#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "platform/core/system.h"
#include "platform/core/tracked.h"
#include "platform/render/overlay.h"
#include "platform/ui/ui_hit_test.h"

namespace engine {

class Engine;
class GameObject;
class Pointer;
class Pressable;

// Runs the UI: routes the pointer's presses to buttons and sliders at the start of each frame
// and draws every canvas as an overlay. Add it to the engine after the Pointer, so it sees the
// pointer state of the frame; it reads the window size from the engine's Screen service.
class UiSystem : public System, public Overlay {
 public:
  UiSystem(Engine& engine, Pointer& pointer);

  void BeginFrame() override;
  void DrawOverlay(ImDrawList& list, const glm::vec2& windowSize) override;

  // --- queries, in screen pixels with the origin at the bottom-left
  // The top-most object that would take a press at `screen`, or null when it misses the UI.
  GameObject* HitTest(const glm::vec2& screen) const;
  // The center of the object's box, or nothing when it is not shown on an active canvas.
  std::optional<glm::vec2> ScreenCenter(const GameObject& object) const;
  // A tap at the object's center would reach the object's own button or slider, and that
  // control is interactable.
  bool CanPress(const GameObject& object) const;
  // Where to tap to press the object at `path` (see Engine::FindPath), or why it cannot be
  // pressed. Fits PointerScript::PressResolver.
  Result<glm::vec2> PressPoint(std::string_view path) const;

  // The pointer went down on the UI and was not released before this frame: the game world
  // leaves such a press alone.
  bool pointerOnUi() const { return pointerOnUi_; }
  // The control a press is holding now, or null.
  Pressable* heldControl() const { return held_.get(); }

 private:
  UiHit Hit(const glm::vec2& screen) const;
  void RoutePointer();

  Engine& engine_;
  Pointer& pointer_;
  Ref<Pressable> held_;
  bool pointerOnUi_ = false;
  bool releasedLastFrame_ = false;
};

}  // namespace engine
