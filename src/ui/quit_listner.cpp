/*
 * Answers the quit prompt: both buttons click, report and hide it, and Yes then asks the engine to
 * quit.
 */
#include "ui/quit_listner.h"

#include "global/constants.h"
#include "platform/scene/component_registry.h"
#include "ui/sounds_manager.h"

namespace {
// Stays silent when there is no sound manager, so the answers work without one.
void Click() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
}
}  // namespace

// The request to quit comes last, once the answer is reported and the prompt hidden.
void QuitListner::OnPress_Yes() {
  Click();
  Constants::FBAnalytic_EventDesign("Quit_Press_Yes");
  gameObject().SetActive(false);
  // Quit hooks save the record, then the run ends and closes the store.
  engine().RequestQuit();
}

void QuitListner::OnPress_No() {
  Click();
  Constants::FBAnalytic_EventDesign("Quit_Press_No");
  gameObject().SetActive(false);
}

void QuitListner::Reflect(engine::TypeBuilder<QuitListner>& t) {
  t.Operation("OnPress_Yes", &QuitListner::OnPress_Yes)
      .Operation("OnPress_No", &QuitListner::OnPress_No);
}
