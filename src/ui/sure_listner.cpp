/*
 * Answers a confirmation prompt: either button logs its event and hides the prompt, and yes opens
 * the privacy panel first.
 */
#include "ui/sure_listner.h"

#include "global/constants.h"
#include "platform/scene/component_registry.h"
#include "ui/ui_manager.h"

void SureListner::OnPress_Yes() {
  Constants::FBAnalytic_EventDesign("Sure_Press_Yes");
  // The panel may be unset; the prompt still closes then.
  if (const UIManager::Panel& prompt = UIManager::Instance().PrivacyPolicy) prompt->SetActive(true);
  gameObject().SetActive(false);
}

void SureListner::OnPress_No() {
  Constants::FBAnalytic_EventDesign("Sure_Press_No");
  gameObject().SetActive(false);
}

void SureListner::Reflect(engine::TypeBuilder<SureListner>& t) {
  t.Operation("OnPress_Yes", &SureListner::OnPress_Yes)
      .Operation("OnPress_No", &SureListner::OnPress_No);
}
