/*
 * Handles the rate-us prompt; both answers end in Close, which activates the level complete panel
 * and hides the prompt.
 */
#include "ui/rate_us_listner.h"

#include "global/constants.h"
#include "platform/scene/component_registry.h"
#include "ui/hud_listner.h"
#include "ui/open_web_address.h"
#include "ui/sounds_manager.h"
#include "ui/web_addresses.h"

namespace {

void ButtonPress() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
}

}  // namespace

void RateUsListner::OnPress_Rate() {
  ButtonPress();
  Constants::FBAnalytic_EventDesign("RateUs_Pressed");
  // Set on the press itself, whether or not a store page opens, since OpenWebAddress reports
  // nothing back.
  Constants::SetBoolpref("AppRated", true);
  OpenWebAddress(engine(), WebAddresses::Configured().storeListing);
  Close();
}

void RateUsListner::OnPress_Close() {
  ButtonPress();
  Constants::FBAnalytic_EventDesign("RateUs_Closed");
  Close();
}

void RateUsListner::Close() {
  // With no HUD complete panel set, the prompt is still hidden and nothing takes its place.
  if (auto* panel = HUDListner::Instance().CompletePanel.get()) panel->SetActive(true);
  gameObject().SetActive(false);
}

void RateUsListner::Reflect(engine::TypeBuilder<RateUsListner>& t) {
  t.Operation("OnPress_Rate", &RateUsListner::OnPress_Rate)
      .Operation("OnPress_Close", &RateUsListner::OnPress_Close)
      .Operation("Close", &RateUsListner::Close);
}
