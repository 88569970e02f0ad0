/*
 * Runs banner views against the ads service held by AdsFixture and checks loading, placement and
 * destruction. A settings text scripts the outcome of a request, the view's events are noted in
 * the fixture, and the notes are read after simulated time has passed. The second half uses one
 * service with two views, so hiding, moving or destroying one must leave the other as it was.
 */
#include "platform/sdk/banner_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_fixture.h"

namespace engine {
namespace {

TEST(BannerView, AViewLoadsItsOwnAdAndShowsWhereTheGamePutsIt) {
  const struct {
    const char* adsText;
    AdSize size;
    std::vector<std::string> events;
    bool loaded;
  } cases[] = {
      {"", AdSize::IABBanner(), {"loaded"}, true},
      {"banner=nofill", AdSize::IABBanner(), {"failed 3"}, false},
      {"banner=error", AdSize::Banner(), {"failed 0"}, false},
      {"banner=error", AdSize::MediumRectangle(), {"loaded"}, true},
      {"mrec=nofill", AdSize::MediumRectangle(), {"failed 3"}, false},
  };
  for (const auto& c : cases) {
    AdsFixture f(*ParseAdsSettings(c.adsText));
    BannerView view(f.ads, "unit", c.size, AdPosition::Bottom);
    view.OnBannerAdLoaded += [&f] { f.Note("loaded"); };
    view.OnBannerAdLoadFailed +=
        [&f](const LoadAdError& e) { f.Note("failed " + std::to_string(e.code)); };
    EXPECT_TRUE(view.visible()) << c.adsText << ": a new view is visible";
    view.LoadAd(AdRequest());
    f.Seconds(1);
    EXPECT_EQ(f.Notes(), c.events) << c.adsText;
    EXPECT_EQ(view.loaded(), c.loaded) << c.adsText;
    ASSERT_EQ(f.ads.requests().size(), 1u);
    // The size picks the format, and the format picks the rule: "banner=error" fails the Banner
    // size but lets a MediumRectangle load.
    EXPECT_EQ(f.ads.requests()[0].format,
              c.size == AdSize::MediumRectangle() ? AdFormat::MediumRectangle : AdFormat::Banner);
  }

  AdsFixture f;
  BannerView first(f.ads, "first", AdSize::IABBanner(), AdPosition::Bottom);
  BannerView second(f.ads, "second", AdSize::MediumRectangle(), AdPosition::Center);
  auto shown = [&f] {
    std::string seen;
    for (const MobileAds::ShownBanner& b : f.ads.shownBanners())
      seen += b.unitId + "@" + std::to_string(static_cast<int>(b.position)) + " ";
    return seen;
  };
  EXPECT_EQ(shown(), "first@1 second@6 ");
  // A hidden view leaves the list but keeps its position, so Show brings it back at 6.
  second.Hide();
  first.SetPosition(AdPosition::Top);
  EXPECT_EQ(shown(), "first@0 ");
  second.Show();
  EXPECT_EQ(shown(), "first@0 second@6 ");

  int events = 0;
  first.OnBannerAdLoaded += [&] { ++events; };
  first.OnBannerAdLoadFailed += [&](const LoadAdError&) { ++events; };
  first.LoadAd(AdRequest());
  // Destroy comes while the load is still unanswered, so the pending answer must be dropped too.
  first.Destroy();
  first.Show();
  f.Seconds(1);
  EXPECT_EQ(events, 0) << "a destroyed view raises nothing";
  EXPECT_TRUE(first.destroyed());
  EXPECT_EQ(shown(), "second@6 ") << "and is never shown again";
}

}  // namespace
}  // namespace engine
