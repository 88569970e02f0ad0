/*
 * Shows interstitial and rewarded ads against a simulated service and checks when they open, pause
 * the game, pay out, close or refuse. Loaded fetches an ad, and Listen turns its events into notes
 * in the fixture. Handlers run on the SDK thread and queue a second note for the game thread, so
 * the order of the notes shows both sides of the hand-off. Listen must be called before the show
 * whose events are to be noted.
 */
#include "platform/sdk/full_screen_ad.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "platform/sdk/interstitial_ad.h"
#include "platform/sdk/rewarded_ad.h"

namespace engine {
namespace {

// Every event of the ad, noted by name; the handlers hand off to the game thread as the game's
// do, and note again there.
template <class Ad>
void Listen(AdsFixture& f, Ad& ad) {
  // The returned handler outlives this call, so it copies the text; the fixture is held by
  // reference and must outlive the ad's events. The auto&&... lets one handler serve events with
  // different arguments.
  auto handOff = [&f](std::string what) {
    return [&f, what](auto&&...) {
      f.Note(what);
      f.ads.mainThreadExecutor().ExecuteInUpdate([&f, what] { f.Note(what + "@game"); });
    };
  };
  ad.OnAdFullScreenContentOpened += handOff("opened");
  ad.OnAdFullScreenContentClosed += handOff("closed");
  // Failures are noted without a hand-off, so a failed show leaves exactly one note.
  ad.OnAdFullScreenContentFailed += [&f](const AdError& e) { f.Note("failed " + e.message); };
  ad.OnAdClicked += handOff("clicked");
}

template <class Ad>
std::shared_ptr<Ad> Loaded(AdsFixture& f, const std::string& unit = "unit") {
  // Stays null when the load fails or is not answered within the simulated second, so callers
  // check it first.
  std::shared_ptr<Ad> loaded;
  Ad::Load(f.ads, unit, AdRequest(),
           [&](std::shared_ptr<Ad> ad, const std::optional<LoadAdError>&) { loaded = ad; });
  f.Seconds(1);
  return loaded;
}

TEST(FullScreenAd, AnInterstitialOpensAtTheNextFrameTakesTheGameAwayAndClosesAfterItsCountdown) {
  AdsFixture f;
  std::shared_ptr<InterstitialAd> ad = Loaded<InterstitialAd>(f);
  ASSERT_TRUE(ad);
  Listen(f, *ad);
  ASSERT_TRUE(ad->CanShowAd());
  ad->Show();
  EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
  EXPECT_TRUE(f.Notes().empty()) << "nothing happens inside the show call";
  f.Frames(1);
  EXPECT_EQ(f.Notes(), (std::vector<std::string>{"opened", "opened@game"}))
      << "the handler runs on the SDK thread, its handed-off work later in the same frame";
  EXPECT_EQ(f.onGameThread, (std::vector<bool>{false, true}));
  EXPECT_EQ(f.pauses, (std::vector<bool>{true}));
  ASSERT_TRUE(f.ads.showing());
  EXPECT_EQ(f.ads.showing()->format, AdFormat::Interstitial);
  // With the frame above this is about 2.92 s after the show, still short of 3 s; the 0.2 s below
  // takes it to about 3.12 s.
  f.Seconds(2.9);
  EXPECT_TRUE(f.ads.showing()) << "up for its 3 s countdown";
  f.ads.ClickAd();
  f.Seconds(0.2);
  EXPECT_FALSE(f.ads.showing());
  EXPECT_EQ(f.Notes(), (std::vector<std::string>{"opened", "opened@game", "clicked", "clicked@game",
                                                 "closed", "closed@game"}));
  EXPECT_EQ(f.pauses, (std::vector<bool>{true, false}));
}

TEST(FullScreenAd, AShowThatCannotHappenFailsAtTheNextFrameWithItsReason) {
  const struct {
    const char* name;
    const char* adsText;
    bool destroy, showTwice, another;
    const char* failure;
  } cases[] = {
      {"show failure", "interstitial=showfail", false, false, false, "The ad could not be shown."},
      {"destroyed", "", true, false, false, "The ad has been destroyed."},
      {"shown before", "", false, true, false, "The ad has already been shown."},
      {"another up", "", false, false, true, "Another full-screen ad is showing."},
  };
  for (const auto& c : cases) {
    AdsFixture f(*ParseAdsSettings(c.adsText));
    std::shared_ptr<InterstitialAd> ad = Loaded<InterstitialAd>(f);
    std::shared_ptr<InterstitialAd> other = Loaded<InterstitialAd>(f);
    ASSERT_TRUE(ad && other) << c.name;
    if (c.destroy) ad->Destroy();
    if (c.showTwice || c.another) {
      (c.another ? other : ad)->Show();
      f.Frames(1);
    }
    // CanShowAd speaks for the ad itself: it stays true when another ad is up or the show is
    // scripted to fail, though Show then fails.
    EXPECT_EQ(ad->CanShowAd(), !(c.destroy || c.showTwice)) << c.name;
    // Listening starts only after the earlier show, so that show's opening is not among the notes.
    Listen(f, *ad);
    ad->Show();
    f.Frames(1);
    const std::vector<std::string> notes = f.Notes();
    EXPECT_EQ(notes, (std::vector<std::string>{std::string("failed ") + c.failure})) << c.name;
    // The one pause belongs to the earlier show; a failed show never pauses the game.
    EXPECT_EQ(f.pauses.size(), c.showTwice || c.another ? 1u : 0u) << c.name;
  }
}

TEST(FullScreenAd, ARewardedVideoRewardsAfterFiveSecondsAndOnlyThenCloses) {
  const struct {
    const char* name;
    double closeAt;  // seconds after the show; < 0: never asked
    bool hold;
    double closedBy;       // the ad is gone this long after the show (and not before)
    bool rewardedAtClose;  // the reward came before the close
  } cases[] = {
      {"closes itself", -1, false, 5.1, true},
      {"close asked early waits for the reward", 1, false, 5.1, true},
      {"held until asked", 8, true, 8.1, true},
  };
  for (const auto& c : cases) {
    AdsFixture f;
    if (c.hold) f.ads.HoldAds();
    std::shared_ptr<RewardedAd> ad = Loaded<RewardedAd>(f);
    ASSERT_TRUE(ad);
    Listen(f, *ad);
    std::vector<bool> rewardOnGame;
    ad->Show([&](Reward) { rewardOnGame.push_back(std::this_thread::get_id() == f.gameThread); });
    double t = 0;
    const double step = 1.0 / 60;
    bool closed = false;
    for (; t < 12 && !closed; t += step) {
      // The window is one step wide, so the close is asked for once, not in every frame after
      // closeAt.
      if (c.closeAt >= 0 && t >= c.closeAt && t < c.closeAt + step) f.ads.CloseAd();
      f.Frames(1);
      // The first half second is left out so that an ad not yet up is not taken for one that has
      // closed.
      closed = !f.ads.showing() && t > 0.5;
      if (closed) {
        EXPECT_EQ(rewardOnGame.size(), 1u) << c.name;
      }
      if (t < 4.9) {
        EXPECT_TRUE(rewardOnGame.empty()) << c.name << " at " << t;
      }
    }
    EXPECT_TRUE(closed) << c.name;
    // The loop adds a step after the closing frame too, so t is the full time simulated since the
    // show. For 5.1 the tolerance accepts 4.95 to 5.25 s.
    EXPECT_NEAR(t, c.closedBy, 0.15) << c.name;
    EXPECT_EQ(rewardOnGame, (std::vector<bool>{false})) << c.name << ": once, on the SDK thread";
    EXPECT_EQ(f.pauses, (std::vector<bool>{true, false})) << c.name;
  }
}

TEST(FullScreenAd, TheInterstitialCapRefusesRequestsForItsSecondsAfterAShow) {
  AdsFixture f(*ParseAdsSettings("cap=60"));
  std::shared_ptr<InterstitialAd> first = Loaded<InterstitialAd>(f);
  std::shared_ptr<InterstitialAd> spare = Loaded<InterstitialAd>(f);
  ASSERT_TRUE(first && spare) << "loads before any show fill";
  first->Show();
  // Lets the first ad run out its 3 s countdown.
  f.Seconds(4);
  const struct {
    double after;  // seconds since the show
    bool fills;
  } cases[] = {{5, false}, {59, false}, {61, true}};
  double at = 4;
  // Each load itself takes a simulated second, so at moves on by one: requests go out at 5, 59 and
  // 61 s. The fill at 61 shows that the cap counts from the show; counted from the close near 3 s
  // it would last until about 63.
  for (const auto& c : cases) {
    f.Seconds(c.after - at);
    at = c.after;
    EXPECT_EQ(Loaded<InterstitialAd>(f) != nullptr, c.fills) << c.after << " s after";
    at += 1;
  }
  EXPECT_TRUE(spare->CanShowAd()) << "an ad loaded before the show stays showable";
}

}  // namespace
}  // namespace engine
