/*
 * Carries pointer presses to UI controls once a frame, answers whether and where an object can be
 * pressed, and passes fonts and textures to the canvas drawing. Routing and the press queries
 * resolve points through the same hit test, so a query judges a tap as a real press would be
 * judged. A press stays with one held control from frame to frame until it is released or
 * cancelled.
 */
#include "platform/ui/ui_system.h"

#include <imgui.h>

#include <exception>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/pointer.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pressable.h"
#include "platform/ui/ui_drawing.h"
#include "platform/ui/ui_layout.h"

namespace engine {

UiSystem::UiSystem(Engine& engine, Pointer& pointer) : engine_(engine), pointer_(pointer) {}

UiHit UiSystem::Hit(const glm::vec2& screen) const {
  return HitTestUi(engine_, screen, ScreenSizeOf(engine_));
}

GameObject* UiSystem::HitTest(const glm::vec2& screen) const {
  return Hit(screen).target;
}

std::optional<glm::vec2> UiSystem::ScreenCenter(const GameObject& object) const {
  if (!object.activeInHierarchy()) return std::nullopt;
  auto where = Locate(object, ScreenSizeOf(engine_));
  if (!where || !where->canvas->enabled()) return std::nullopt;
  return where->screenBox().center();
}

bool UiSystem::CanPress(const GameObject& object) const {
  auto center = ScreenCenter(object);
  if (!center) return false;
  const UiHit hit = Hit(*center);
  return hit.control && &hit.control->gameObject() == &object && hit.control->IsInteractable();
}

// The checks run from missing to hidden, wrong kind, covered and not interactable, and the first
// that fails gives the reason.
Result<glm::vec2> UiSystem::PressPoint(std::string_view path) const {
  const GameObject* object = engine_.FindPath(path);
  if (!object) return Fail("no object at that path");
  auto center = ScreenCenter(*object);
  if (!center) return Fail(object->activeInHierarchy() ? "not on a canvas" : "hidden");
  if (!object->GetComponent<Pressable>()) return Fail("not a button or slider");
  const UiHit hit = Hit(*center);
  if (!hit.control || &hit.control->gameObject() != object)
    return Fail("covered by " + (hit.target ? hit.target->Path() : std::string("nothing")));
  if (!hit.control->IsInteractable()) return Fail("not interactable");
  return *center;
}

void UiSystem::BeginFrame() {
  // Cleared one frame after the release, so the frame of the release still counts as on the UI.
  // This precedes routing, which may set the flag again for a new press.
  if (releasedLastFrame_) pointerOnUi_ = false;
  releasedLastFrame_ = false;
  try {
    RoutePointer();
  } catch (const std::exception& e) {
    Log::Error(std::string("UI handler failed: ") + e.what());
  }
}

void UiSystem::RoutePointer() {
  const glm::vec2 at = pointer_.position();
  if (pointer_.wentDown()) {
    if (Pressable* stale = held_.get()) stale->CancelPress();
    held_ = nullptr;
    const UiHit hit = Hit(at);
    pointerOnUi_ = hit.target != nullptr;
    if (hit.control && hit.control->IsInteractable()) {
      if (auto where = Locate(hit.control->gameObject(), ScreenSizeOf(engine_))) {
        held_ = hit.control;
        // Dividing by the canvas scale turns screen pixels into canvas units: at a scale of 0.5,
        // pixel 100 is unit 200.
        hit.control->BeginPress(at / where->canvasScale, where->frame.box);
      }
    }
  }
  if (Pressable* control = held_.get()) {
    // A control that let go or was disabled since the press began is cancelled here, so a later
    // release does not reach its EndPress.
    if (!control->held() || !control->isActiveAndEnabled() || !control->IsInteractable()) {
      control->CancelPress();
      held_ = nullptr;
    } else if (auto where = Locate(control->gameObject(), ScreenSizeOf(engine_))) {
      control->MovePress(at / where->canvasScale, where->frame.box, Hit(at).control == control);
    }
  }
  if (pointer_.released()) {
    releasedLastFrame_ = true;
    Pressable* control = held_.get();
    // Emptied before EndPress, so a handler that throws cannot leave the control held into the
    // next frame.
    held_ = nullptr;
    if (control) control->EndPress();
  }
}

void UiSystem::DrawOverlay(ImDrawList& list, const glm::vec2& windowSize) {
  const ImFont* bold = nullptr;
  const ImFont* regular = nullptr;
  if (ImGui::GetCurrentContext()) {
    const ImVector<ImFont*>& fonts = ImGui::GetIO().Fonts->Fonts;
    if (fonts.Size > 0) bold = fonts[0];
    regular = fonts.Size > 1 ? fonts[1] : bold;
  }
  UiPainter::TextureIds textureIds;
  // Without a renderer the function stays empty, and the painter then draws no textures.
  if (Renderer* renderer = engine_.Service<Renderer>())
    textureIds = [renderer](const Texture& texture) {
      return reinterpret_cast<ImTextureID>(renderer->OverlayTexture(texture));
    };
  DrawUi(engine_, list, windowSize, bold, regular, textureIds);
}

}  // namespace engine
