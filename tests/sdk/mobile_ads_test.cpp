/*
 * Drives ad loads and SDK start-up through a real engine loop and checks what the callbacks
 * report, when and on which thread. A settings text is parsed into outcome rules, a fixture is
 * built on them, and loads are then issued against it. Answers arrive only as frames are stepped,
 * so each test must advance the fixture before it looks at a result. Outcomes are compared as
 * short strings, which lets one table cover several ad formats.
 */
#include "platform/sdk/mobile_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "platform/sdk/app_open_ad.h"
#include "platform/sdk/banner_view.h"
#include "platform/sdk/interstitial_ad.h"
#include "platform/sdk/rewarded_ad.h"
#include "platform/sdk/rewarded_interstitial_ad.h"

namespace engine {
namespace {

// The settings text names tiers while a load names a unit, so this map is what makes a rule such
// as "interstitial.high" reach "unit-h". Text that does not parse fails the test but still yields
// the plain base settings, so the caller carries on with a usable value.
AdsSettings Tiered(std::string adsText) {
  AdsSettings base;
  base.unitTiers = {{"unit-h", "high"}, {"unit-m", "medium"}, {"unit-l", "low"}};
  Result<AdsSettings> parsed = ParseAdsSettings(adsText, base);
  EXPECT_TRUE(parsed) << parsed.error();
  return parsed ? *parsed : base;
}

// Loads one ad of the format and says what the load answered: "ad", or the error's code.
std::string LoadOnce(AdsFixture& f, AdFormat format, const std::string& unit) {
  // Shared with the callback, because an answer that comes after the wait below would otherwise
  // write to a string that is gone. If no answer comes in time the caller gets "nothing", which
  // matches no expected outcome.
  auto result = std::make_shared<std::string>("nothing");
  // Generic in the ad type, so the one lambda serves all four Load functions. The error is read
  // only when there is no ad, so a failed load must carry one.
  auto note = [result](const auto& ad, const std::optional<LoadAdError>& error) {
    *result = ad ? "ad" : "error " + std::to_string(error->code);
  };
  switch (format) {
    case AdFormat::Interstitial:
      InterstitialAd::Load(f.ads, unit, AdRequest(), note);
      break;
    case AdFormat::Rewarded:
      RewardedAd::Load(f.ads, unit, AdRequest(), note);
      break;
    case AdFormat::RewardedInterstitial:
      RewardedInterstitialAd::Load(f.ads, unit, AdRequest(), note);
      break;
    case AdFormat::AppOpen:
      AppOpenAd::Load(f.ads, unit, ScreenOrientation::Portrait, AdRequest(), note);
      break;
    default:
      ADD_FAILURE() << "not a full-screen format";
  }
  // Sixty frames, which must outlast the latency in the settings for the answer to be in.
  f.Seconds(1);
  return *result;
}

TEST(MobileAds, InitializationAnswersOnTheSdkThreadWithBothAdapters) {
  const struct {
    const char* adsText;
    AdapterState main, second;
  } cases[] = {
      {"", AdapterState::Ready, AdapterState::Ready},
      {"adapter=notready", AdapterState::Ready, AdapterState::NotReady},
      {"mobileads=notready", AdapterState::NotReady, AdapterState::Ready},
  };
  for (const auto& c : cases) {
    AdsFixture f(Tiered(c.adsText));
    std::optional<InitializationStatus> answer;
    // Starts as true so that the later check passes only if the callback really ran and found
    // itself on another thread.
    bool onGameThread = true;
    f.ads.Initialize([&](const InitializationStatus& status) {
      answer = status;
      onGameThread = std::this_thread::get_id() == f.gameThread;
    });
    f.Frames(1);
    EXPECT_FALSE(answer) << c.adsText << ": answers after its latency, not at once";
    EXPECT_EQ(f.ads.initializations(), 1);
    f.Seconds(0.5);
    ASSERT_TRUE(answer) << c.adsText;
    EXPECT_FALSE(onGameThread);
    // The order matters here: the main adapter comes first and the second one after it, and each
    // settings text turns just one of them not ready.
    const auto& map = answer->getAdapterStatusMap();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_NE(map[0].first.find("MobileAds"), std::string::npos);
    EXPECT_EQ(map[1].first.find("MobileAds"), std::string::npos);
    EXPECT_EQ(map[0].second.InitializationState, c.main) << c.adsText;
    EXPECT_EQ(map[1].second.InitializationState, c.second) << c.adsText;
    EXPECT_FALSE(map[1].second.Description.empty());
  }
}

// A rule is a list consumed one load at a time, and its last outcome repeats: "error+nofill+fill"
// gives error 0, error 3, then an ad on the third and fourth loads. A tier's rule wins over its
// format's, so with "interstitial=nofill,interstitial.low=fill" unit-m gets error 3 and unit-l an
// ad. A "showfail" rule still loads an ad.
TEST(MobileAds, EachRequestTakesTheNextOutcomeOfItsTierOrFormatRule) {
  const struct {
    const char* adsText;
    AdFormat format;
    const char* unit;
    std::vector<std::string> answers;  // one per load, in order
  } cases[] = {
      {"", AdFormat::Interstitial, "unit-h", {"ad", "ad"}},
      {"interstitial.high=error+nofill+fill",
       AdFormat::Interstitial,
       "unit-h",
       {"error 0", "error 3", "ad", "ad"}},
      {"interstitial.high=error", AdFormat::Interstitial, "unit-m", {"ad"}},
      {"interstitial=nofill,interstitial.low=fill", AdFormat::Interstitial, "unit-m", {"error 3"}},
      {"interstitial=nofill,interstitial.low=fill", AdFormat::Interstitial, "unit-l", {"ad"}},
      {"rewarded=error", AdFormat::Rewarded, "unit-h", {"error 0"}},
      {"rewarded=error", AdFormat::Interstitial, "unit-h", {"ad"}},
      {"rewardedinterstitial.medium=nofill", AdFormat::RewardedInterstitial, "unit-m", {"error 3"}},
      {"appopen=nofill+fill", AdFormat::AppOpen, "unit-l", {"error 3", "ad"}},
      {"fill=0", AdFormat::Rewarded, "unit-h", {"error 3", "error 3"}},
      {"fill=0,rewarded.high=fill", AdFormat::Rewarded, "unit-h", {"ad"}},
      {"rewarded=showfail", AdFormat::Rewarded, "unit-h", {"ad"}},
  };
  for (const auto& c : cases) {
    // A new fixture for each case, since loads use up a rule's outcomes; the loads within one case
    // share it.
    AdsFixture f(Tiered(c.adsText));
    for (size_t i = 0; i < c.answers.size(); ++i)
      EXPECT_EQ(LoadOnce(f, c.format, c.unit), c.answers[i]) << c.adsText << " load " << i;
    ASSERT_EQ(f.ads.requests().size(), c.answers.size()) << c.adsText;
    EXPECT_EQ(f.ads.requests()[0].format, c.format);
    EXPECT_EQ(f.ads.requests()[0].unitId, c.unit);
  }
}

// A run where nothing fills asks again and again for as long as it lasts: the SDK keeps only
// the last requests, in order.
TEST(MobileAds, ALongRunKeepsOnlyTheLastRequests) {
  AdsFixture f(Tiered("fill=0"));
  // A hundred more than are kept, so unit-0 to unit-99 drop out and unit-100 becomes the oldest
  // left.
  const size_t made = MobileAds::kRequestsKept + 100;
  for (size_t i = 0; i < made; ++i)
    InterstitialAd::Load(f.ads, "unit-" + std::to_string(i), AdRequest(), nullptr);
  f.Seconds(1);
  const std::vector<MobileAds::Request> kept = f.ads.requests();
  ASSERT_EQ(kept.size(), MobileAds::kRequestsKept);
  EXPECT_EQ(kept.front().unitId, "unit-100");
  EXPECT_EQ(kept.back().unitId, "unit-" + std::to_string(made - 1));
}

TEST(MobileAds, ARequestMadeOfflineFailsWithANetworkErrorWhateverItsRule) {
  AdsFixture f(Tiered("interstitial=fill"));
  bool online = false;
  // The check reads the variable by reference, so setting it later brings the same fixture back
  // online.
  f.ads.SetNetworkCheck([&] { return online; });
  EXPECT_EQ(LoadOnce(f, AdFormat::Interstitial, "unit-h"), "error 2");
  EXPECT_EQ(LoadOnce(f, AdFormat::Rewarded, "unit-h"), "error 2");
  online = true;
  EXPECT_EQ(LoadOnce(f, AdFormat::Interstitial, "unit-h"), "ad");
}

// The 24 loads of a run share one fixture, so they draw successive outcomes from one seeded
// sequence, written as a string of F and -. The last two checks make sure that the rate gave both
// outcomes, as a constant string would prove little.
TEST(MobileAds, AFillRateGivesTheSameOutcomesForTheSameSeed) {
  auto outcomes = [](uint64_t seed) {
    AdsSettings settings = Tiered("fill=0.5,latency=0");
    settings.seed = seed;
    AdsFixture f(settings);
    std::string seen;
    for (int i = 0; i < 24; ++i)
      seen += LoadOnce(f, AdFormat::Interstitial, "unit-h") == "ad" ? 'F' : '-';
    return seen;
  };
  const std::string first = outcomes(7);
  EXPECT_EQ(first, outcomes(7));
  EXPECT_NE(first, outcomes(8));
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

TEST(MobileAds, AnswersComeAtTheFirstFrameBoundaryPastTheirLatencyInOrder) {
  AdsFixture f(Tiered("latency=0.5,interstitial.medium=nofill"));
  auto note = [&f](std::string what) {
    return [&f, what](const std::shared_ptr<InterstitialAd>&, const std::optional<LoadAdError>&) {
      f.Note(what);
    };
  };
  // Due at 0.5 s, and still so after the settings change below: a request keeps the latency in
  // force when it was made.
  InterstitialAd::Load(f.ads, "unit-h", AdRequest(), note("first"));
  f.Frames(6);  // 0.1 s
  // Made at 5/60 s, so due at 35/60 s. This one gets no fill, which shows that failures wait their
  // turn just as ads do.
  InterstitialAd::Load(f.ads, "unit-m", AdRequest(), note("third"));
  // Scheduled later but due sooner than the one above: answers before it.
  f.ads.Configure(Tiered("latency=0.2,interstitial.medium=nofill"));
  // Due at 5/60 + 12/60 = 17/60 s, ahead of both earlier requests.
  InterstitialAd::Load(f.ads, "unit-l", AdRequest(), note("second"));
  f.Frames(23);  // the boundary at 28/60 s: only the answer due at 5/60 + 0.2 s
  EXPECT_EQ(f.Notes(), (std::vector<std::string>{"second"}));
  f.Frames(4);  // 32/60 s: the one due at 0.5 s
  EXPECT_EQ(f.Notes(), (std::vector<std::string>{"second", "first"}));
  // Runs well past 35/60 s, when the last answer is due.
  f.Frames(30);
  EXPECT_EQ(f.Notes(), (std::vector<std::string>{"second", "first", "third"}));
  for (bool onGame : f.onGameThread) EXPECT_FALSE(onGame) << "load answers come on the SDK thread";
}

}  // namespace
}  // namespace engine
