#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_lines.h"
#include "ads/preference_manager.h"
#include "platform/core/log.h"
#include "support/game_world.h"

namespace {}  // namespace

// On its own the consent manager records the answer, or writes the update's error, and never
// starts the ads.
TEST(UmpConsentManager, RecordsTheAnswerOrTheErrorAndInitialisesNothing) {
  const struct {
    const char* updateError;
    std::vector<std::string> lines;
    int agreed;
  } cases[] = {
      {"",
       {"QV >> UMP:Requesting", "QV >> UMP:LoadingAndShowingForm", "QV >> UMP:ConsetGathered"},
       1},
      {"offline", {"QV >> UMP:Requesting"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.updateError);
    engine::Log::Capture log;
    GameWorld world;
    engine::ConsentSettings settings = world.consent.settings();
    settings.updateError = c.updateError;
    world.consent.Configure(settings);
    world.Spawn(R"({"objects": [{"name": "Consent", "components": {"UmpConsentManager": {}}}]})");
    world.Run(0.6);
    world.consent.Answer(true);
    world.Run(0.5);
    EXPECT_EQ(AdLines(log), c.lines);
    EXPECT_EQ(log.HasErrors(), c.agreed == 0);
    EXPECT_EQ(PreferenceManager::Get_PrivacyPolicyAgreeStatus(), c.agreed);
    EXPECT_EQ(world.engine.timeScale(), 1.0f);
    EXPECT_EQ(world.ads.initializations(), 0);
  }
}

// The stand-alone form chain: an available form is loaded and shown while consent is required,
// and a fresh one is loaded after each dismissal (and then not shown: consent is obtained).
TEST(GDPRScript, LoadsAndShowsTheFormAndLoadsAFreshOneAfterTheAnswer) {
  engine::Log::Capture log;
  GameWorld world;
  world.Spawn(R"({"objects": [{"name": "Consent", "components": {"GDPRScript": {}}}]})");
  world.Run(0.8);
  ASSERT_TRUE(world.consent.formShowing());
  world.consent.Answer(false);
  world.Run(0.8);
  EXPECT_FALSE(world.consent.formShowing());
  EXPECT_EQ(
      AdLines(log),
      (std::vector<std::string>{
          "QV >> UMP:Requesting", "QV >> UMP:IsConsentFormAvailable :True",
          "QV >> UMP:LoadConsentForm :", "QV >> UMP:OnLoadConsentForm :", "QV >> UMP:OnShowForm :",
          "QV >> UMP:LoadConsentForm :", "QV >> UMP:OnLoadConsentForm :"}));
  EXPECT_FALSE(log.HasErrors());
  EXPECT_EQ(world.ads.initializations(), 0);
}
