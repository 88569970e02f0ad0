/*
 * Takes the player from the privacy prompt to the main menu. Yes and No both end in Close, which
 * starts the load on GameManager, hides the prompt and sets off the splash animation if there is
 * one. The link opens the policy and leaves the prompt up.
 */
#include "ui/privacy_policy_listner.h"

#include "global/constants.h"
#include "platform/scene/component_registry.h"
#include "ui/game_manager.h"
#include "ui/open_web_address.h"
#include "ui/sounds_manager.h"
#include "ui/splash_manager.h"
#include "ui/web_addresses.h"

namespace {
void Click() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->GameUIclicks);
}
}  // namespace

void PrivacyPolicyListner::OnPress_Yes() {
  Constants::FBAnalytic_EventDesign("PrivacyPolicy_Press_Yes");
  Close();
  Click();
}

void PrivacyPolicyListner::OnPress_No() {
  Constants::FBAnalytic_EventDesign("PrivacyPolicy_Press_No");
  Constants::SetBoolpref(Constants::UserConsent, false);
  Close();
  Click();
}

void PrivacyPolicyListner::OnPress_PrivacyLink() {
  Constants::FBAnalytic_EventDesign("PrivacyPolicy_Press_PrivacyLink");
  OpenWebAddress(engine(), WebAddresses::Configured().privacyPolicy);
}

void PrivacyPolicyListner::Close() {
  // Has to be read before the write below, since it sets the delay: a stored 1 loads the menu
  // after 0 s, any other value after 10 s.
  const int stored = Constants::Getprefs(Constants::UserConsent);
  GameManager& manager = GameManager::Instance();
  // Runs on GameManager because this object is hidden a few lines further on.
  manager.StartRoutine(manager.CR_LoadScene("MainMenu", stored == 1 ? 0.0f : 10.0f));
  Constants::SetBoolpref(Constants::UserConsent, true);
  Constants::FBAnalytic_EventDesign("PrivacyPolicy_Press_Close");
  gameObject().SetActive(false);
  // Finding no active splash manager is a normal case, as when the prompt was opened from the
  // menu; the load then goes on alone.
  if (SplashManager* splash = engine().FindFirstActive<SplashManager>())
    if (splash->Splash) splash->Splash->SetActive(true);
}

void PrivacyPolicyListner::Reflect(engine::TypeBuilder<PrivacyPolicyListner>& t) {
  t.Operation("OnPress_Yes", &PrivacyPolicyListner::OnPress_Yes)
      .Operation("OnPress_No", &PrivacyPolicyListner::OnPress_No)
      .Operation("OnPress_PrivacyLink", &PrivacyPolicyListner::OnPress_PrivacyLink)
      .Operation("Close", &PrivacyPolicyListner::Close);
}
