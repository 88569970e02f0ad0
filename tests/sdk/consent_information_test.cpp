/*
 * Takes the consent flow through update, form, answer and reset, checking the status and the right
 * to request ads at each stage. ConsentFixture registers the consent object as an engine system
 * and steps the engine after each call so that its answers can arrive. A successful update has to
 * come before the form, and the form then stays up until Answer is called. The persistence test
 * shares one state file between fixtures, which stand in for separate runs of the game.
 */
#include "platform/sdk/consent_information.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/engine.h"

namespace engine {
namespace {

struct ConsentFixture {
  explicit ConsentFixture(ConsentSettings settings = {}) : consent(engine, std::move(settings)) {
    engine.AddSystem(consent);
  }
  // Adding 0.5 rounds to the nearest frame, so a product that falls just under a whole number
  // loses none: 0.5 s is 30 frames and 0.1 s is 6.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Step(1.0f / 60);
  }
  // Updates with the geography and waits for the answer: the error's message, or "".
  std::optional<std::string> Update(DebugGeography geography) {
    ConsentRequestParameters request;
    request.debugSettings.debugGeography = geography;
    // The callback shares ownership of the slot, so an answer that comes after the wait does not
    // write to a local that is gone. With no answer in half a second the result is nullopt, which
    // differs from the "" of success.
    auto heard = std::make_shared<std::optional<std::string>>();
    consent.Update(request, [heard, this](std::optional<FormError> e) {
      *heard = e ? e->message : "";
      offGameThread = std::this_thread::get_id() != game;
    });
    Seconds(0.5);
    return *heard;
  }
  // Asks for the form if required; "" when dismissed without error, the message otherwise,
  // nothing while it waits.
  std::shared_ptr<std::optional<std::string>> LoadAndShow() {
    // The slot itself is returned, not its value, because the form may still be up when the wait
    // ends; the test reads it again after Answer.
    auto heard = std::make_shared<std::optional<std::string>>();
    consent.LoadAndShowConsentFormIfRequired(
        [heard](std::optional<FormError> e) { *heard = e ? e->message : ""; });
    Seconds(0.5);
    return heard;
  }

  // Declared before consent, which takes it in its constructor: members are built in this order
  // and destroyed in reverse.
  Engine engine;
  ConsentInformation consent;
  // Taken while the fixture is built, so it is the thread that later steps the engine.
  std::thread::id game = std::this_thread::get_id();
  bool offGameThread = false;
};

// The process id keeps parallel runs apart, and removing the file makes each test start with no
// saved answer.
std::filesystem::path StateFile(const char* name) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("rimshot-consent-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::remove(path);
  return path;
}

TEST(ConsentInformation,
     TheFormIsRequiredWhileUnansweredInTheEeaAndEitherAnswerLetsAdsBeRequested) {
  const struct {
    const char* name;
    DebugGeography geography;
    std::optional<bool> answer;  // what the user presses on the form, if one comes
    bool formShown;
    ConsentStatus after;
    bool canRequestAds;
  } cases[] = {
      {"EEA, consent", DebugGeography::EEA, true, true, ConsentStatus::Obtained, true},
      {"EEA, decline", DebugGeography::EEA, false, true, ConsentStatus::Obtained, true},
      {"outside the EEA", DebugGeography::NotEEA, std::nullopt, false, ConsentStatus::NotRequired,
       true},
      {"no debug geography", DebugGeography::Disabled, std::nullopt, false,
       ConsentStatus::NotRequired, true},
  };
  for (const auto& c : cases) {
    ConsentFixture f;
    EXPECT_EQ(f.consent.GetConsentStatus(), ConsentStatus::Unknown) << c.name;
    EXPECT_FALSE(f.consent.IsConsentFormAvailable()) << c.name;
    ASSERT_EQ(f.Update(c.geography), "") << c.name;
    EXPECT_TRUE(f.offGameThread) << c.name << ": the update answers on the SDK thread";
    EXPECT_TRUE(f.consent.IsConsentFormAvailable()) << c.name;
    // Where no form is needed, the update alone already permits ads; in the EEA rows they wait for
    // the answer.
    EXPECT_EQ(f.consent.CanRequestAds(), !c.formShown) << c.name << " before the form";
    auto dismissed = f.LoadAndShow();
    EXPECT_EQ(f.consent.formShowing(), c.formShown) << c.name;
    if (c.formShown) {
      EXPECT_EQ(f.consent.GetConsentStatus(), ConsentStatus::Required) << c.name;
      f.Seconds(2);
      EXPECT_FALSE(*dismissed) << c.name << ": the form waits for the user";
      // The rows with formShown set all carry an answer, so the optional is not empty here.
      f.consent.Answer(*c.answer);
      f.Seconds(0.1);
    }
    EXPECT_EQ(*dismissed, std::optional<std::string>("")) << c.name;
    EXPECT_FALSE(f.consent.formShowing()) << c.name;
    EXPECT_EQ(f.consent.GetConsentStatus(), c.after) << c.name;
    EXPECT_EQ(f.consent.CanRequestAds(), c.canRequestAds) << c.name;
    // Without a form the answer stays nullopt, which keeps "never asked" apart from "declined".
    EXPECT_EQ(f.consent.answer(), c.answer) << c.name;
  }
}

TEST(ConsentInformation, FailuresAnswerTheCallerWithTheirMessage) {
  ConsentSettings failingUpdate;
  failingUpdate.updateError = "no connection";
  ConsentFixture update(failingUpdate);
  EXPECT_EQ(update.Update(DebugGeography::EEA), "no connection");
  EXPECT_EQ(update.consent.GetConsentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(update.consent.CanRequestAds());
  // The failed update left the status Unknown, so the form request is refused with a message of
  // its own, not "no connection".
  EXPECT_EQ(*update.LoadAndShow(), "The consent information has not been updated.");

  ConsentSettings failingForm;
  failingForm.formError = "form gone";
  ConsentFixture form(failingForm);
  ASSERT_EQ(form.Update(DebugGeography::EEA), "");
  EXPECT_EQ(*form.LoadAndShow(), "form gone");
  EXPECT_FALSE(form.consent.formShowing());
  EXPECT_FALSE(form.consent.CanRequestAds());
}

TEST(ConsentInformation, TheAnswerOutlivesTheRunUntilReset) {
  ConsentSettings settings;
  settings.stateFile = StateFile("persist");
  {
    ConsentFixture first(settings);
    ASSERT_EQ(first.Update(DebugGeography::EEA), "");
    first.LoadAndShow();
    ASSERT_TRUE(first.consent.formShowing());
    first.consent.Answer(false);
    first.Seconds(0.1);
  }
  // The first fixture is gone by now, so the answer can come only from the state file, and it is
  // there before any update.
  ConsentFixture second(settings);
  EXPECT_EQ(second.consent.answer(), std::optional<bool>(false));
  ASSERT_EQ(second.Update(DebugGeography::EEA), "");
  EXPECT_EQ(second.consent.GetConsentStatus(), ConsentStatus::Obtained);
  EXPECT_EQ(*second.LoadAndShow(), "") << "no form on a second start";
  EXPECT_FALSE(second.consent.formShowing());

  second.consent.Reset();
  EXPECT_EQ(second.consent.GetConsentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(second.consent.CanRequestAds());
  // The second fixture is still alive, so Reset itself must have cleared the saved answer; waiting
  // for the destructor would be too late.
  ConsentFixture third(settings);
  EXPECT_EQ(third.consent.answer(), std::nullopt);
  ASSERT_EQ(third.Update(DebugGeography::EEA), "");
  third.LoadAndShow();
  EXPECT_TRUE(third.consent.formShowing()) << "after a reset the form comes again";
  std::filesystem::remove(settings.stateFile);
}

TEST(ConsentInformation, ALoadedFormShowsOnRequestAndAnswersItsOwnCallback) {
  ConsentFixture f;
  ASSERT_EQ(f.Update(DebugGeography::EEA), "");
  std::shared_ptr<ConsentForm> form;
  f.consent.LoadForm([&](std::shared_ptr<ConsentForm> loaded, std::optional<FormError> e) {
    EXPECT_FALSE(e);
    form = loaded;
  });
  f.Seconds(0.5);
  ASSERT_TRUE(form);
  std::optional<std::string> dismissed;
  form->Show([&](std::optional<FormError> e) { dismissed = e ? e->message : ""; });
  std::optional<std::string> second;
  // The refusal goes to this call's own callback. The first callback stays pending until Answer,
  // so the two must not be mixed up.
  form->Show([&](std::optional<FormError> e) { second = e ? e->message : ""; });
  f.Seconds(0.1);
  EXPECT_EQ(second, std::optional<std::string>("A form is already shown."));
  EXPECT_TRUE(f.consent.formShowing());
  f.consent.Answer(true);
  f.Seconds(0.1);
  EXPECT_EQ(dismissed, std::optional<std::string>(""));
  EXPECT_EQ(f.consent.GetConsentStatus(), ConsentStatus::Obtained);
}

}  // namespace
}  // namespace engine
