/*
 * Simulates the consent flow: an update, a form if one is required, and an answer kept in a file.
 * Requests are scheduled on the SDK thread one latency after the current frame time and look at
 * the shared ConsentCore when they come due. A form's answer is recorded by Answer and takes
 * effect in the next DeliverUntil, which stores it, takes the form down and schedules the
 * dismissal callback. The core's mutex guards the state and is released before user callbacks run,
 * since these may call back into the class.
 */
#include "platform/sdk/consent_information.h"

#include <fstream>
#include <string>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/sdk/consent_core.h"

namespace engine {

namespace {

// Reported for failures set up in the settings; the other code is for calls made in the wrong
// state.
constexpr int kErrorInternal = 1;
constexpr int kErrorInvalidOperation = 3;

std::optional<bool> ReadAnswer(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  std::ifstream in(file);
  // A missing or empty file leaves the word empty, which reads as no answer, like any unknown
  // word.
  std::string word;
  in >> word;
  if (word == "consent") return true;
  if (word == "decline") return false;
  return std::nullopt;
}

}  // namespace

// The caller holds the mutex. Until an update succeeds the status is Unknown, even with an answer
// read from the file. After one, Disabled and NotEEA both give NotRequired, and under EEA a
// refusal counts as Obtained just as consent does.
ConsentStatus ConsentCore::Status() const {
  if (!updated) return ConsentStatus::Unknown;
  if (geography != DebugGeography::EEA) return ConsentStatus::NotRequired;
  return answer ? ConsentStatus::Obtained : ConsentStatus::Required;
}

// The caller holds the mutex.
void ConsentCore::ShowForm(ConsentInformation::DismissCallback dismissed) {
  if (formUp) {
    // Scheduled rather than called here, because the callback would otherwise run with the mutex
    // held. The form already up keeps its own callback.
    thread.At(now, [dismissed = std::move(dismissed)] {
      if (dismissed) dismissed(FormError{kErrorInvalidOperation, "A form is already shown."});
    });
    return;
  }
  formUp = true;
  answerGiven.reset();
  onDismissed = std::move(dismissed);
}

void ConsentCore::Store() const {
  if (settings.stateFile.empty()) return;
  std::error_code ignored;
  if (!answer) {
    // No answer is stored as no file; the error code keeps a failed removal from throwing.
    std::filesystem::remove(settings.stateFile, ignored);
    return;
  }
  std::ofstream out(settings.stateFile, std::ios::trunc);
  out << (*answer ? "consent" : "decline") << '\n';
  if (!out) Log::Error("consent: cannot write " + settings.stateFile.string());
}

ConsentInformation::ConsentInformation(Engine& engine, ConsentSettings settings)
    : engine_(engine), core_(std::make_shared<ConsentCore>()) {
  // The file is read before the settings are moved away on the next line.
  core_->answer = ReadAnswer(settings.stateFile);
  core_->settings = std::move(settings);
  // Delays count from here until the first frame: created at 10 s with a latency of 0.2 s, a
  // request comes due at 10.2 s.
  core_->now = engine.time().unscaledTime;
}

ConsentInformation::~ConsentInformation() {
  // A ConsentForm the game still holds keeps the core alive, so the thread is stopped here instead
  // of waiting for the core to go.
  core_->thread.Stop();
}

void ConsentInformation::Update(const ConsentRequestParameters& request, UpdateCallback onUpdated) {
  std::lock_guard lock(core_->mutex);
  ++core_->updates;
  const DebugGeography geography = request.debugSettings.debugGeography;
  core_->thread.At(
      core_->now + core_->settings.latencySeconds,
      [weak = std::weak_ptr<ConsentCore>(core_), geography, onUpdated = std::move(onUpdated)] {
        std::shared_ptr<ConsentCore> core = weak.lock();
        if (!core) return;
        std::optional<FormError> error;
        {
          std::lock_guard inner(core->mutex);
          // Read when the answer is due, so a Configure made in the meantime counts. A failed
          // update leaves the result of an earlier good one in place.
          if (!core->settings.updateError.empty()) {
            error = FormError{kErrorInternal, core->settings.updateError};
          } else {
            core->updated = true;
            core->geography = geography;
          }
        }
        // The inner lock has ended by now: the mutex is not recursive, and a callback that asks
        // CanRequestAds would deadlock under it.
        if (onUpdated) onUpdated(error);
      });
}

bool ConsentInformation::CanRequestAds() const {
  std::lock_guard lock(core_->mutex);
  const ConsentStatus status = core_->Status();
  // A stored answer is enough before any update, so this can be true while GetConsentStatus still
  // says Unknown.
  return core_->answer.has_value() || status == ConsentStatus::NotRequired;
}

// A form on screen stays up, and its answer is still taken afterwards.
void ConsentInformation::Reset() {
  std::lock_guard lock(core_->mutex);
  core_->answer.reset();
  core_->updated = false;
  core_->Store();
}

ConsentStatus ConsentInformation::GetConsentStatus() const {
  std::lock_guard lock(core_->mutex);
  return core_->Status();
}

bool ConsentInformation::IsConsentFormAvailable() const {
  std::lock_guard lock(core_->mutex);
  return core_->updated;
}

void ConsentInformation::LoadForm(LoadCallback onLoaded) {
  std::lock_guard lock(core_->mutex);
  core_->thread.At(core_->now + core_->settings.latencySeconds, [weak = std::weak_ptr<ConsentCore>(
                                                                     core_),
                                                                 onLoaded = std::move(onLoaded)] {
    std::shared_ptr<ConsentCore> core = weak.lock();
    if (!core || !onLoaded) return;
    std::optional<FormError> error;
    {
      std::lock_guard inner(core->mutex);
      // Checked when the load comes due, so an update that completes after the call to LoadForm
      // still counts.
      if (!core->updated)
        error = FormError{kErrorInvalidOperation, "The consent information has not been updated."};
      else if (!core->settings.formError.empty())
        error = FormError{kErrorInternal, core->settings.formError};
    }
    if (error)
      onLoaded(nullptr, error);
    else
      onLoaded(std::make_shared<ConsentForm>(std::move(core)), std::nullopt);
  });
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(DismissCallback onDismissed) {
  std::lock_guard lock(core_->mutex);
  core_->thread.At(core_->now + core_->settings.latencySeconds, [weak = std::weak_ptr<ConsentCore>(
                                                                     core_),
                                                                 onDismissed = std::move(
                                                                     onDismissed)]() mutable {
    std::shared_ptr<ConsentCore> core = weak.lock();
    if (!core) return;
    std::optional<FormError> error;
    {
      std::lock_guard inner(core->mutex);
      if (!core->updated)
        error = FormError{kErrorInvalidOperation, "The consent information has not been updated."};
      else if (core->Status() == ConsentStatus::Required && !core->settings.formError.empty())
        error = FormError{kErrorInternal, core->settings.formError};
      else if (core->Status() == ConsentStatus::Required) {
        // The callback now belongs to the form, or to the error if another form is up, so the
        // function must return before the call at its end.
        core->ShowForm(std::move(onDismissed));
        return;
      }
    }
    if (onDismissed) onDismissed(error);
  });
}

void ConsentForm::Show(ConsentInformation::DismissCallback onDismissed) {
  std::lock_guard lock(core_->mutex);
  // The status is not checked, so a loaded form can be shown again after an answer and replace it.
  core_->ShowForm(std::move(onDismissed));
}

bool ConsentInformation::formShowing() const {
  std::lock_guard lock(core_->mutex);
  return core_->formUp;
}

void ConsentInformation::Answer(bool consent) {
  std::lock_guard lock(core_->mutex);
  // Until the next frame boundary the last call wins: true followed by false declines.
  if (core_->formUp) core_->answerGiven = consent;
}

std::optional<bool> ConsentInformation::answer() const {
  std::lock_guard lock(core_->mutex);
  return core_->answer;
}

const ConsentSettings& ConsentInformation::settings() const {
  return core_->settings;
}

void ConsentInformation::Configure(ConsentSettings settings) {
  std::lock_guard lock(core_->mutex);
  // With the same path the answer in memory stays. Changing to an empty path drops it, as
  // ReadAnswer then returns nothing.
  if (settings.stateFile != core_->settings.stateFile)
    core_->answer = ReadAnswer(settings.stateFile);
  core_->settings = std::move(settings);
}

int ConsentInformation::updates() const {
  std::lock_guard lock(core_->mutex);
  return core_->updates;
}

void ConsentInformation::BeginFrame() {
  DeliverUntil(engine_.time().unscaledTime);
}

void ConsentInformation::DeliverUntil(double now) {
  {
    std::lock_guard lock(core_->mutex);
    ConsentCore& core = *core_;
    core.now = now;
    if (core.formUp && core.answerGiven) {
      // Stored before the dismissal is scheduled, so the callback already sees the new status.
      core.answer = *core.answerGiven;
      core.answerGiven.reset();
      core.formUp = false;
      core.Store();
      // Due at this very time, so it falls within the delivery at the end of this call.
      core.thread.At(now, [dismissed = std::move(core.onDismissed)] {
        if (dismissed) dismissed(std::nullopt);
      });
      core.onDismissed = nullptr;
    }
  }
  // Called without the mutex, because the delivered callbacks take it themselves.
  core_->thread.DeliverUntil(now);
}

}  // namespace engine
