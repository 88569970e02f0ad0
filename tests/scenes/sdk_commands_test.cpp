/*
 * Drives the ad and consent parts of a GameWorld through its three inputs: an ads spec, timed
 * script lines and pointer taps. An interstitial is loaded first and then shown, and world time
 * has to be run on for the load to answer and for commands to take effect. The checks read the
 * state the SDK ends up in, and what the game saw of the pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_config.h"
#include "platform/sdk/interstitial_ad.h"
#include "platform/sdk/rewarded_ad.h"
#include "support/game_world.h"

namespace {

using engine::AdRequest;
using engine::InterstitialAd;
using engine::LoadAdError;

// An interstitial from the runtime's SDK, as game code reaches it.
std::shared_ptr<InterstitialAd> LoadInterstitial(GameWorld& world, const std::string& unit) {
  auto* ads = world.engine.Service<engine::MobileAds>();
  EXPECT_TRUE(ads);
  std::shared_ptr<InterstitialAd> loaded;
  // The callback writes to a local by reference, so the answer has to come within the second run
  // below. A failed load leaves the pointer null, which is what the tier checks look for.
  InterstitialAd::Load(
      *ads, unit, AdRequest(),
      [&](std::shared_ptr<InterstitialAd> ad, const std::optional<LoadAdError>&) { loaded = ad; });
  world.Run(1);
  return loaded;
}

AdsConfig Config() {
  std::vector<std::string> faults;
  std::optional<AdsConfig> config = AdsConfig::Read(AdsConfig::File(), faults);
  EXPECT_TRUE(config);
  // ASSERT cannot be used in a function that returns a value, so an unreadable config is recorded
  // as a failure and the caller goes on with a default one.
  return config ? *config : AdsConfig{};
}

// A rule for interstitial.high hits the high unit of both the Android and the test ids, and leaves
// the medium unit loading as before. An unknown tier is refused with its name in the error.
TEST(SdkCommands, TierRulesOfAdsSpecGoByTheConfiguredUnits) {
  const AdsConfig config = Config();
  GameWorld world;
  ASSERT_TRUE(world.ConfigureAds("interstitial.high=error"));
  EXPECT_FALSE(LoadInterstitial(world, config.AndroidAdmob_ID.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM));
  EXPECT_FALSE(LoadInterstitial(world, config.TestAdmob_ID.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM));
  EXPECT_TRUE(LoadInterstitial(world, config.AndroidAdmob_ID.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM));
  const engine::Status bad = world.ConfigureAds("interstitial.top=error");
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("interstitial.top"), std::string::npos);
}

TEST(SdkCommands, AScriptClosesClicksAndHoldsTheAdOnScreen) {
  // Script times count from the start of the run and closedAfter from the show at 1 s. A close at
  // 6 therefore gives 6 - 1 = 5, while a close at 1 comes with the show and still has to wait out
  // the 3 s countdown.
  const struct {
    const char* script;
    double closedAfter;  // seconds after the show, which comes at 1 s of run time
    int clicks;
  } cases[] = {
      {"", 3, 0},                               // closes itself after its countdown
      {"at 1.5 ad click\n", 3, 1},              // a click leaves it up
      {"at 0 ad hold\nat 6 ad close\n", 5, 0},  // held until the script closes it
      {"at 0 ad hold\nat 1 ad close\n", 3, 0},  // a close waits for the countdown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    GameWorld world;
    std::shared_ptr<InterstitialAd> ad = LoadInterstitial(world, "unit");
    ASSERT_TRUE(ad);
    int clicks = 0;
    ad->OnAdClicked += [&] { ++clicks; };
    ASSERT_TRUE(world.script.Load(c.script, "s"));
    const double shownAt = world.engine.time().unscaledTime;
    ad->Show();
    double closedAt = -1;
    // The loop gives up after 720 frames; closedAt is then still -1 and fails the comparison
    // below.
    for (int frame = 0; frame < 12 * 60 && closedAt < 0; ++frame) {
      world.Frames(1);
      // The first frame is not judged, so an ad that is not up yet right after Show is not
      // mistaken for a closed one.
      if (frame > 0 && !world.ads.showing()) closedAt = world.engine.time().unscaledTime - shownAt;
    }
    // A close can only be noticed at the end of a frame, hence the tolerance.
    EXPECT_NEAR(closedAt, c.closedAfter, 0.05);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(SdkCommands, ConsentCommandsAnswerTheFormOnScreen) {
  const struct {
    const char* script;
    std::optional<bool> answer;
  } cases[] = {
      {"at 1 consent accept\n", true},
      {"at 1 consent decline\n", false},
      {"at 0 consent accept\n", std::nullopt},  // before the form is up: nothing to answer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    GameWorld world;
    engine::ConsentRequestParameters request;
    // The EEA setting makes consent required, so there is a form to show wherever the test runs.
    request.debugSettings.debugGeography = engine::DebugGeography::EEA;
    world.consent.Update(request, nullptr);
    world.consent.LoadAndShowConsentFormIfRequired(nullptr);
    ASSERT_TRUE(world.script.Load(c.script, "s"));
    world.Run(2);
    EXPECT_EQ(world.consent.answer(), c.answer);
    // The form leaves the screen only with an answer; the early accept is not kept for later, so
    // that form is still up after two seconds.
    EXPECT_EQ(world.consent.formShowing(), !c.answer.has_value());
  }
}

// A wrong word gets the list of expected words and the usage; a missing or surplus word gets the
// usage.
TEST(SdkCommands, ABadAdOrConsentLineIsRefusedWithItsUsage) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"at 0 ad open", "expected close, skip, click or hold (usage: ad close|skip|click|hold)"},
      {"at 0 ad", "usage: ad close|skip|click|hold"},
      {"at 0 ad close now", "usage: ad close|skip|click|hold"},
      {"at 0 consent maybe", "expected accept or decline (usage: consent accept|decline)"},
      {"at 0 consent", "usage: consent accept|decline"},
  };
  for (const auto& c : cases) {
    GameWorld world;
    const engine::Status loaded = world.script.Load(std::string(c.line) + "\n", "s");
    ASSERT_FALSE(loaded) << c.line;
    EXPECT_NE(loaded.error().find(c.error), std::string::npos) << loaded.error();
  }
}

// In a window the ad and the form take the pointer: taps reach their controls, never the UI or
// the game under them.
TEST(SdkCommands, TheOverlayTakesTapsForItsControls) {
  GameWorld world;
  const glm::vec2 size(static_cast<float>(world.screen.width),
                       static_cast<float>(world.screen.height));
  // Taps the middle of a box and tells whether the game saw the press or the release. Each edge
  // gets a frame of its own, since it is read right after the frame that handles it.
  auto tap = [&](const engine::SdkScreen::Box& box) {
    const glm::vec2 c = (box.min + box.max) * 0.5f;
    // Boxes and the pointer measure y from opposite edges, so the centre is flipped: y 100 on a
    // screen 1920 high is fed as 1820.
    world.pointer.FeedDown({c.x, size.y - c.y});
    world.Frames(1);
    const bool seenByGame = world.pointer.wentDown();
    world.pointer.FeedUp({c.x, size.y - c.y});
    world.Frames(1);
    return seenByGame || world.pointer.released();
  };
  std::shared_ptr<InterstitialAd> ad = LoadInterstitial(world, "unit");
  ASSERT_TRUE(ad);
  // Held, the ad cannot close by itself, so the close further down can only come from the tap.
  ASSERT_TRUE(world.script.Load("at 0 ad hold\n", "s"));
  int clicks = 0;
  ad->OnAdClicked += [&] { ++clicks; };
  ad->Show();
  world.Frames(2);
  // No consent form is up here; the button's box merely gives a spot on the ad away from its close
  // button.
  EXPECT_FALSE(tap(engine::SdkScreen::ConsentButton(size))) << "the ad took the tap";
  world.Frames(1);
  EXPECT_EQ(clicks, 1) << "a tap on the ad is a click";
  EXPECT_FALSE(tap(engine::SdkScreen::CloseButton(size)));
  EXPECT_TRUE(world.ads.showing()) << "no close before the countdown";
  // Runs out the countdown, after which the same tap on the close button works.
  world.Run(3);
  tap(engine::SdkScreen::CloseButton(size));
  world.Frames(1);
  EXPECT_FALSE(world.ads.showing());
  // Neither tap on the close button counted as a click on the ad.
  EXPECT_EQ(clicks, 1);

  engine::ConsentRequestParameters request;
  request.debugSettings.debugGeography = engine::DebugGeography::EEA;
  world.consent.Update(request, nullptr);
  world.consent.LoadAndShowConsentFormIfRequired(nullptr);
  world.Run(1);
  ASSERT_TRUE(world.consent.formShowing());
  EXPECT_FALSE(tap(engine::SdkScreen::DeclineButton(size)));
  world.Frames(1);
  EXPECT_EQ(world.consent.answer(), std::optional<bool>(false));
  // The same spot is tapped again, which shows that it was the form that kept the earlier tap from
  // the game.
  EXPECT_TRUE(tap(engine::SdkScreen::DeclineButton(size)))
      << "with the form gone, the game sees taps";
}

}  // namespace
