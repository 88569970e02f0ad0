#pragma once

#include <mutex>
#include <optional>

#include "platform/sdk/consent_information.h"
#include "platform/sdk/sdk_thread.h"

namespace engine {

// What the consent SDK's objects share. Guarded by the mutex.
struct ConsentCore {
  std::mutex mutex;
  ConsentSettings settings;
  double now = 0;
  bool updated = false;
  DebugGeography geography = DebugGeography::Disabled;
  std::optional<bool> answer;
  int updates = 0;

  bool formUp = false;
  std::optional<bool> answerGiven;
  ConsentInformation::DismissCallback onDismissed;

  SdkThread thread;  // last: stopped first

  ConsentStatus Status() const;
  // Puts a form up; a form already up answers the caller with an error.
  void ShowForm(ConsentInformation::DismissCallback onDismissed);
  void Store() const;
};

}  // namespace engine
