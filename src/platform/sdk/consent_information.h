#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/system.h"
#include "platform/sdk/consent_settings.h"
#include "platform/sdk/consent_types.h"

namespace engine {

class Engine;
struct ConsentCore;
class ConsentForm;

// The consent SDK as the game uses it. Update and the form's load answer later on the SDK's
// own thread, delivered at frame boundaries as the advertising SDK's are. While unanswered in
// the debug geography EEA a form is required; the user's answer (consent or not) is kept
// across runs until Reset.
class ConsentInformation : public System {
 public:
  using UpdateCallback = std::function<void(std::optional<FormError>)>;
  using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;
  using DismissCallback = std::function<void(std::optional<FormError>)>;

  explicit ConsentInformation(Engine& engine, ConsentSettings settings = {});
  ConsentInformation(const ConsentInformation&) = delete;
  ConsentInformation& operator=(const ConsentInformation&) = delete;
  ~ConsentInformation() override;

  // Updates the consent information; the callback gets an error or nothing.
  void Update(const ConsentRequestParameters& request, UpdateCallback onUpdated);
  // True once the user has answered (either way), or where no form is required.
  bool CanRequestAds() const;
  // Forgets the answer and the last update.
  void Reset();
  ConsentStatus GetConsentStatus() const;
  bool IsConsentFormAvailable() const;

  // Loads a form (callback with the form or an error, on the SDK thread).
  void LoadForm(LoadCallback onLoaded);
  // Loads a form and shows it when the status is Required; the callback runs once the form
  // is dismissed, or at once (on the SDK thread) when none is required.
  void LoadAndShowConsentFormIfRequired(DismissCallback onDismissed);

  // --- the form on screen
  bool formShowing() const;
  // The user's answer on the form on screen: consent (true) or do not consent (false). Taken
  // at the next frame boundary; nothing happens without a form.
  void Answer(bool consent);
  // What the user answered last (kept across runs), or nothing.
  std::optional<bool> answer() const;

  // Game thread.
  const ConsentSettings& settings() const;
  // A new state file brings the answer kept in it.
  void Configure(ConsentSettings settings);
  int updates() const;

  void BeginFrame() override;
  void DeliverUntil(double now);

 private:
  friend class ConsentForm;
  Engine& engine_;
  std::shared_ptr<ConsentCore> core_;
};

// A loaded consent form. Show puts it on screen; the callback runs when the user has answered
// (on the SDK thread).
class ConsentForm {
 public:
  explicit ConsentForm(std::shared_ptr<ConsentCore> core) : core_(std::move(core)) {}
  void Show(ConsentInformation::DismissCallback onDismissed);

 private:
  std::shared_ptr<ConsentCore> core_;
};

}  // namespace engine
