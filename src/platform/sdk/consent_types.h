#pragma once

#include <string>
#include <vector>

namespace engine {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// Where the consent SDK takes the device to be, for testing: in the European Economic Area a
// form is required until the user has answered it.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings debugSettings;
};

struct FormError {
  int errorCode = 0;
  std::string message;
  // "FormError 1: ..." for the debug log.
  std::string ToString() const { return "FormError " + std::to_string(errorCode) + ": " + message; }
};

}  // namespace engine
