/*
 * Requests a consent update at start and after a withdrawal, then has the SDK load and show a form
 * if one is required. The dismissal callback records the agreement only when it carries no error.
 */
#include "ads/ump_consent_manager.h"

#include "ads/consent_request.h"
#include "ads/logging.h"
#include "ads/preference_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/component_registry.h"

void UmpConsentManager::OnStart() {
  RequestConsentAgain();
}

void UmpConsentManager::RequestConsentAgain() {
  RequestConsentUpdate(engine(), ConfiguredTestDevice(),
                       [this](std::optional<engine::FormError> e) { OnConsentInfoUpdated(e); });
}

void UmpConsentManager::OnConsentInfoUpdated(std::optional<engine::FormError> consentError) {
  if (consentError) {
    engine().SetTimeScale(1);
    engine::Log::Error(consentError->ToString());
    return;
  }
  Logging::Log("QV >> UMP:LoadingAndShowingForm");
  if (auto* consent = engine().Service<engine::ConsentInformation>())
    consent->LoadAndShowConsentFormIfRequired(Dismissed());
}

const engine::ConsentInformation::DismissCallback& UmpConsentManager::Dismissed() {
  if (!dismissed_) {
    dismissed_ = [this](std::optional<engine::FormError> e) {
      // Set before the error test, so the time scale returns to 1 however the form ended; a failed
      // update does the same in OnConsentInfoUpdated.
      engine().SetTimeScale(1);
      if (e) {
        engine::Log::Error(e->ToString());
        return;
      }
      Logging::Log("QV >> UMP:ConsetGathered");
      PreferenceManager::Set_PrivacyPolicyAgreeStatus(1);
    };
  }
  return dismissed_;
}

void UmpConsentManager::WithdrawConsent() {
  // Reset comes first, so the new request starts from cleared consent information. The stored
  // PrivacyPolicyAgreeStatus is not changed here.
  if (auto* consent = engine().Service<engine::ConsentInformation>()) consent->Reset();
  RequestConsentAgain();
}

void UmpConsentManager::Reflect(engine::TypeBuilder<UmpConsentManager>& t) {
  t.Operation("WithdrawConsent", &UmpConsentManager::WithdrawConsent);
}
