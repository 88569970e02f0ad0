#pragma once

#include <memory>
#include <optional>

#include "platform/core/component.h"
#include "platform/sdk/consent_information.h"

// Asks for consent on its own and keeps a fresh form loaded: after each dismissal it loads the
// next one, and shows a loaded form while consent is required.
class GDPRScript : public engine::Behaviour<GDPRScript> {
 public:
  // The form last loaded.
  std::shared_ptr<engine::ConsentForm> _consentForm;

  void OnStart() override;
  void OnConsentInfoUpdated(std::optional<engine::FormError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                         std::optional<engine::FormError> error);
  void OnShowForm(std::optional<engine::FormError> error);
};
