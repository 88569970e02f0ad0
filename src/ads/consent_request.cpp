/*
 * Builds the consent request and passes it to the consent SDK, and finds the configured test
 * device by reading the ads configuration.
 */
#include "ads/consent_request.h"

#include <optional>
#include <vector>

#include "ads/ads_config.h"
#include "ads/logging.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

void RequestConsentUpdate(engine::Engine& engine, const std::string& testDeviceId,
                          engine::ConsentInformation::UpdateCallback onUpdated) {
  engine::ConsentDebugSettings debugSettings;
  debugSettings.debugGeography = engine::DebugGeography::EEA;
  debugSettings.testDeviceHashedIds = {testDeviceId};
  engine::ConsentRequestParameters request;
  request.debugSettings = debugSettings;
  request.tagForUnderAgeOfConsent = false;
  Logging::Log("QV >> UMP:Requesting");
  // Without the service `onUpdated` is never called.
  if (auto* consent = engine.Service<engine::ConsentInformation>())
    consent->Update(request, std::move(onUpdated));
}

std::string ConfiguredTestDevice() {
  std::vector<std::string> faults;
  const std::optional<AdsConfig> config = AdsConfig::Read(AdsConfig::File(), faults);
  for (const std::string& fault : faults) engine::Log::Error(fault);
  // Read() gives all or nothing, so a fault in an ad unit loses the device too.
  return config ? config->testDeviceId : "";
}
