/*
 * Redraws the row from the window's current state and turns a press into a window call plus a
 * redraw. No state is kept here, so a change made elsewhere shows up at the next frame.
 */
#include "settings/full_screen_toggle.h"

#include "platform/render/window.h"
#include "platform/scene/component_registry.h"
#include "ui/sounds_manager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  // Show runs each frame, so SetActive is called only on a real change; an empty reference is
  // skipped.
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void FullScreenToggle::Show() {
  const engine::Window* window = engine().Service<engine::Window>();
  SetShown(Label, window != nullptr);
  SetShown(On, window && window->fullScreen());
  SetShown(Off, window && !window->fullScreen());
}

void FullScreenToggle::Switch(bool fullScreen) {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
  if (auto* window = engine().Service<engine::Window>()) window->SetFullScreen(fullScreen);
  // Reads the state back from the window instead of assuming the request took effect.
  Show();
}

void FullScreenToggle::OnPress_On() {
  Switch(false);
}

void FullScreenToggle::OnPress_Off() {
  Switch(true);
}

void FullScreenToggle::Reflect(engine::TypeBuilder<FullScreenToggle>& t) {
  t.Field("Label", &FullScreenToggle::Label)
      .Field("On", &FullScreenToggle::On)
      .Field("Off", &FullScreenToggle::Off)
      .Operation("OnPress_On", &FullScreenToggle::OnPress_On)
      .Operation("OnPress_Off", &FullScreenToggle::OnPress_Off);
}
