#pragma once

#include <string>

#include "platform/sdk/consent_information.h"

namespace engine {
class Engine;
}  // namespace engine

// The consent request every consent component makes: the debug geography of the European
// Economic Area with the configured test device, not under the age of consent. Logs
// "QV >> UMP:Requesting" and asks for the update; nothing without a consent SDK.
void RequestConsentUpdate(engine::Engine& engine, const std::string& testDeviceId,
                          engine::ConsentInformation::UpdateCallback onUpdated);

// The hashed test device of assets/ads.json; a fault is written and gives "".
std::string ConfiguredTestDevice();
