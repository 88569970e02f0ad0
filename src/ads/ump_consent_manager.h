#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/sdk/consent_information.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Asks for consent on its own, as the ad manager does, without pausing the game and without
// initialising the ads: only the answer is recorded.
class UmpConsentManager : public engine::Behaviour<UmpConsentManager> {
 public:
  static void Reflect(engine::TypeBuilder<UmpConsentManager>& t);

  void OnStart() override;
  void RequestConsentAgain();
  void OnConsentInfoUpdated(std::optional<engine::FormError> consentError);
  void WithdrawConsent();

 private:
  // Made on first use and kept for every later form.
  const engine::ConsentInformation::DismissCallback& Dismissed();
  engine::ConsentInformation::DismissCallback dismissed_;
};
