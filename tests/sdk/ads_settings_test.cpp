/*
 * Checks ParseAdsSettings, which turns the comma-separated KEY=VALUE text of --ads into an
 * AdsSettings or an error. Items overwrite fields of a base, so whatever the text leaves out keeps
 * the base's value.
 */
#include "platform/sdk/ads_settings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AdsSettings, ASpecSetsWhatItNamesOverItsBase) {
  // Some keys differ from their fields: adapter sets secondAdapterReady, mobileads sets
  // mainAdapterReady and autoclose sets closeByItself.
  const Result<AdsSettings> parsed = ParseAdsSettings(
      "fill=0.25,latency=1.5,init=0,cap=60,interstitial-seconds=2,rewarded-seconds=7,"
      "autoclose=off,adapter=notready,mobileads=notready,"
      "interstitial.high=error+nofill+fill,rewarded=showfail,mrec.low=nofill");
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_DOUBLE_EQ(parsed->fillRate, 0.25);
  EXPECT_DOUBLE_EQ(parsed->latencySeconds, 1.5);
  EXPECT_DOUBLE_EQ(parsed->initSeconds, 0);
  EXPECT_DOUBLE_EQ(parsed->interstitialCapSeconds, 60);
  EXPECT_DOUBLE_EQ(parsed->interstitialSeconds, 2);
  EXPECT_DOUBLE_EQ(parsed->rewardedSeconds, 7);
  EXPECT_FALSE(parsed->closeByItself);
  EXPECT_FALSE(parsed->secondAdapterReady);
  EXPECT_FALSE(parsed->mainAdapterReady);
  // A plus sign separates the outcomes of one rule, and their order is kept. A key may name a
  // format alone, as rewarded does, or a format with a tier.
  const std::map<std::string, std::vector<AdOutcome>> rules = {
      {"interstitial.high", {AdOutcome::LoadError, AdOutcome::NoFill, AdOutcome::Fill}},
      {"rewarded", {AdOutcome::ShowFailure}},
      {"mrec.low", {AdOutcome::NoFill}}};
  EXPECT_EQ(parsed->outcomes, rules);

  AdsSettings base = AdsSettings::Window();
  const Result<AdsSettings> over = ParseAdsSettings("latency=0", base);
  ASSERT_TRUE(over);
  // The cap of 60 and the switched-off closing both come from Window(), as the text sets only the
  // latency.
  EXPECT_DOUBLE_EQ(over->interstitialCapSeconds, 60)
      << "what the --ads text leaves keeps the base's";
  EXPECT_FALSE(over->closeByItself);
  EXPECT_DOUBLE_EQ(over->latencySeconds, 0);
}

// Numbers outside their range, trailing characters, nan, unknown keys and unknown outcomes all
// fail the parse. An empty item between two commas is refused too, not skipped.
TEST(AdsSettings, AFaultNamesTheItem) {
  const struct {
    const char* adsText;
    const char* named;
  } cases[] = {
      {"fill=1.5", "fill=1.5"},
      {"fill=-0.1", "fill=-0.1"},
      {"latency=abc", "latency=abc"},
      {"latency=5s", "latency=5s"},
      {"cap=nan", "cap=nan"},
      {"autoclose=yes", "autoclose=yes"},
      {"interstitial.top=fill", "interstitial.top"},
      {"video=fill", "video"},
      {"rewarded=fill+maybe", "rewarded=fill+maybe"},
      {"rewarded=", "rewarded="},
      {"fill", "\"fill\" is not KEY=VALUE"},
      {"fill=1,,latency=1", "\"\" is not KEY=VALUE"},
  };
  for (const auto& c : cases) {
    const Result<AdsSettings> parsed = ParseAdsSettings(c.adsText);
    ASSERT_FALSE(parsed) << c.adsText;
    EXPECT_NE(parsed.error().find(c.named), std::string::npos)
        << c.adsText << ": " << parsed.error();
    // rfind from position 0 matches only at the start, so this asks for the prefix and not just
    // for the text somewhere.
    EXPECT_EQ(parsed.error().rfind("--ads: ", 0), 0u) << parsed.error();
  }
}

}  // namespace
}  // namespace engine
