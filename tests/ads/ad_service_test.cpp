/*
 * Drives the static entry points of AdService in a test world and compares the calls that reach a
 * recording ad component. AddAds puts such a component on a new object and points it at the
 * fixture's one call list, so a test acts through world.engine and then reads the list in order. A
 * captured log runs beside it to show that skipped and failed steps write nothing. The last test
 * needs no world and pins enumeration values and the starting state of the static statuses.
 */
#include "ads/ad_service.h"

#include <gtest/gtest.h>

#include <functional>

#include "ads/recording_ads.h"
#include "platform/core/log.h"
#include "support/game_world.h"

namespace {

using Calls = std::vector<std::string>;

struct AdServiceTest : ::testing::Test {
  GameWorld world;
  engine::Log::Capture log;
  Calls calls;

  // The object gets its activity before the component is added, so an inactive one is never active
  // with ads on it. The name becomes the prefix of each recorded call, as in
  // "First.LoadInterstitial()", which keeps several components apart in the shared list.
  RecordingAds& AddAds(const std::string& name, bool active = true) {
    engine::GameObject& object = world.engine.CreateObject(name);
    object.SetActive(active);
    RecordingAds& ads = object.AddComponent<RecordingAds>();
    ads.calls = &calls;
    ads.name = name;
    return ads;
  }
};

TEST_F(AdServiceTest, TheServiceIsTheFirstActiveOneInTheLoadedScenesSearchedAtEachUse) {
  EXPECT_EQ(AdService::Find(world.engine), nullptr);
  RecordingAds& first = AddAds("First", false);
  EXPECT_EQ(AdService::Find(world.engine), nullptr) << "an inactive object does not count";
  RecordingAds& second = AddAds("Second");
  EXPECT_EQ(AdService::Find(world.engine), &second);

  // The older object is activated last and still wins, so the order of creation decides and not
  // the order of activation.
  first.gameObject().SetActive(true);
  EXPECT_EQ(AdService::Find(world.engine), &first) << "the first in creation order";
  AdService::ShowOrLoadInterstitial(world.engine);
  second.gameObject().SetActive(false);
  first.gameObject().SetActive(false);
  EXPECT_EQ(AdService::Find(world.engine), nullptr) << "nothing kept from the last use";
  AdService::ShowOrLoadInterstitial(world.engine);
  // Only the request made while First was active is recorded; the one made with both objects
  // inactive adds nothing.
  EXPECT_EQ(calls, (Calls{"First.IsInterstitialAdReady()", "First.LoadInterstitial()"}));
}

TEST_F(AdServiceTest, TheInterstitialStepShowsAReadyOneAndAsksForOneOtherwise) {
  // Readiness is asked first in both rows, and exactly one of show or load follows.
  const struct {
    bool ready;
    Calls calls;
  } cases[] = {{true, {"Ads.IsInterstitialAdReady()", "Ads.ShowInterstitial()"}},
               {false, {"Ads.IsInterstitialAdReady()", "Ads.LoadInterstitial()"}}};
  RecordingAds& ads = AddAds("Ads");
  for (const auto& c : cases) {
    calls.clear();
    ads.interstitialReady = c.ready;
    AdService::ShowOrLoadInterstitial(world.engine);
    EXPECT_EQ(calls, c.calls) << c.ready;
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdServiceTest, WithNoAdServiceEveryStepIsSkippedWithoutALine) {
  // An inactive component, rather than an empty world, would record a call if the search took it
  // by mistake.
  AddAds("Elsewhere", false);
  bool ran = false;
  AdService::Use(world.engine, [&](MediationHandler&) { ran = true; });
  AdService::ShowOrLoadInterstitial(world.engine);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdServiceTest, AFailureInsideAnAdStepIsSwallowedWithoutALine) {
  RecordingAds& ads = AddAds("Ads");
  // A throw from the readiness query leaves the list empty, so no load is tried after it; a throw
  // from the load leaves the query alone in the list. Each place fails once with a standard
  // exception and once with something else, so catching std::exception would not be enough.
  const struct {
    const char* failIn;
    RecordingAds::Failure failure;
    Calls calls;  // what got through before the failure
  } cases[] = {
      {"IsInterstitialAdReady", RecordingAds::Failure::StdException, {}},
      {"IsInterstitialAdReady", RecordingAds::Failure::OtherThrow, {}},
      {"LoadInterstitial", RecordingAds::Failure::StdException, {"Ads.IsInterstitialAdReady()"}},
      {"LoadInterstitial", RecordingAds::Failure::OtherThrow, {"Ads.IsInterstitialAdReady()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failIn);
    calls.clear();
    ads.failIn = c.failIn;
    ads.failure = c.failure;
    EXPECT_NO_THROW(AdService::ShowOrLoadInterstitial(world.engine));
    EXPECT_EQ(calls, c.calls);
  }
  // The thrown value is a double, which only a catch-all handler stops.
  EXPECT_NO_THROW(AdService::Use(world.engine, [](MediationHandler&) { throw 1.5; }));
  EXPECT_NO_THROW(AdService::Guarded([] { throw std::logic_error("x"); }));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdServiceTest, TheThreeHideOperationsForwardToTheirEvents) {
  RecordingAds& ads = AddAds("Ads");
  const std::pair<void (MediationHandler::*)(), const char*> cases[] = {
      {&MediationHandler::hideSmallBanner, "Ads.HideSmallBannerEvent()"},
      {&MediationHandler::HideSmallAdaptiveBanner, "Ads.HideSmallAdaptiveBannerEvent()"},
      {&MediationHandler::hideMediumBanner, "Ads.HideMediumBannerEvent()"}};
  for (auto [forward, event] : cases) {
    calls.clear();
    // The call goes through the base type, so the forwarding from its public operation to the
    // event of the derived class is what gets tested.
    MediationHandler& service = ads;
    (service.*forward)();
    EXPECT_EQ(calls, Calls{event});
  }
}

TEST(AdStatus, ValuesAndTheProgramWideStatusesStartAtZero) {
  EXPECT_EQ(static_cast<int>(AdLoadingStatus::NotLoaded), 0);
  EXPECT_EQ(static_cast<int>(AdLoadingStatus::Loading), 1);
  EXPECT_EQ(static_cast<int>(AdLoadingStatus::Loaded), 2);
  EXPECT_EQ(static_cast<int>(AdLoadingStatus::NoInventory), 3);
  EXPECT_EQ(static_cast<int>(AdType::NOAds), 0);
  EXPECT_EQ(static_cast<int>(AdType::Ads), 1);
  // These are statics, so the loop reads what the process holds at this point and not something
  // the test has set up.
  for (AdLoadingStatus s :
       {MediationHandler::iAdStatus, MediationHandler::smallBannerStatus,
        MediationHandler::smallAdaptiveBannerStatus, MediationHandler::smallSmartBannerStatus,
        MediationHandler::mediumBannerStatus, MediationHandler::rAdStatus,
        MediationHandler::riAdStatus})
    EXPECT_EQ(s, AdLoadingStatus::NotLoaded);
  EXPECT_EQ(MediationHandler::adsStatus, AdType::NOAds);
  EXPECT_EQ(static_cast<int>(engine::AdPosition::Top), 0);
  EXPECT_EQ(static_cast<int>(engine::AdPosition::Bottom), 1);
  EXPECT_EQ(static_cast<int>(engine::AdPosition::TopLeft), 2);
  EXPECT_EQ(static_cast<int>(engine::AdPosition::Center), 6);
}

}  // namespace
