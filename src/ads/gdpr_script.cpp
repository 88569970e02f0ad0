/*
 * Runs the consent flow as a chain of callbacks: a successful info update leads to a form load,
 * and a loaded form is shown while the status is Required. A dismissal without an error loads the
 * next form, so the chain can go round again. An error at any step is logged and ends the chain
 * there.
 */
#include "ads/gdpr_script.h"

#include "ads/consent_request.h"
#include "ads/logging.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

void GDPRScript::OnStart() {
  RequestConsentUpdate(engine(), ConfiguredTestDevice(),
                       [this](std::optional<engine::FormError> e) { OnConsentInfoUpdated(e); });
}

void GDPRScript::OnConsentInfoUpdated(std::optional<engine::FormError> error) {
  if (error) {
    engine::Log::Error(error->ToString());
    return;
  }
  auto* consent = engine().Service<engine::ConsentInformation>();
  const bool available = consent && consent->IsConsentFormAvailable();
  Logging::Log(std::string("QV >> UMP:IsConsentFormAvailable :") + (available ? "True" : "False"));
  // The rest of the chain needs a form to load, so only an available one is loaded.
  if (available) LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
  Logging::Log("QV >> UMP:LoadConsentForm :");
  if (auto* consent = engine().Service<engine::ConsentInformation>())
    consent->LoadForm([this](std::shared_ptr<engine::ConsentForm> form,
                             std::optional<engine::FormError> e) { OnLoadConsentForm(form, e); });
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                                   std::optional<engine::FormError> error) {
  if (error) {
    engine::Log::Error(error->ToString());
    return;
  }
  // Kept before the status is read, so a form that need not be shown now is still held.
  _consentForm = std::move(consentForm);
  Logging::Log("QV >> UMP:OnLoadConsentForm :");
  auto* consent = engine().Service<engine::ConsentInformation>();
  if (consent && consent->GetConsentStatus() == engine::ConsentStatus::Required)
    _consentForm->Show([this](std::optional<engine::FormError> e) { OnShowForm(e); });
}

void GDPRScript::OnShowForm(std::optional<engine::FormError> error) {
  if (error) {
    engine::Log::Error(error->ToString());
    return;
  }
  Logging::Log("QV >> UMP:OnShowForm :");
  // The new form goes through OnLoadConsentForm again, which shows it only if the status is still
  // Required; otherwise the round ends there.
  LoadConsentForm();
}
