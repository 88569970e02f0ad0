#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_lines.h"
#include "ads/admob_ads_manager.h"
#include "ads/initialised_ads_world.h"
#include "ads/preference_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/pointer.h"
#include "platform/sdk/banner_view.h"
#include "support/game_world.h"

namespace {

using Lines = std::vector<std::string>;
using View = std::shared_ptr<engine::BannerView>;

// The ad world of the banner cases, with the banner views on screen at hand.
struct BannerWorld : InitialisedAdsWorld {
  using InitialisedAdsWorld::InitialisedAdsWorld;
  size_t Shown() const { return ads.shownBanners().size(); }
};

// The small banner of the start-up shows where it was made, at the bottom; a show call hides
// every small view and shows the tier's view again wherever it is told, twice the same, and
// asks for nothing more.
TEST(BannerWaterfall, ShowingTheSmallBannerTwiceHidesThenShowsTheSameViewAgain) {
  BannerWorld world("");
  AdmobAdsManager& m = *world.manager;
  const AdmobId& id = m.ADMOB_ID;
  ASSERT_TRUE(m.SmallBanner_High_ECPM);
  EXPECT_TRUE(m.IsSmallBannerReady());
  EXPECT_EQ(MediationHandler::smallBannerStatus, AdLoadingStatus::Loaded);
  EXPECT_TRUE(m.SmallBanner_High_ECPM->visible()) << "left as the SDK made it";
  EXPECT_FALSE(m.MediumBannerHighEcpm->visible()) << "hidden until shown";
  EXPECT_FALSE(m.IsSBannerBeingDisplayed);

  engine::Log::Capture log;
  const Lines once = {"QV >> Admob:smallBanner:ShowCall_H_Ecpm",
                      "QV >> Admob:smallBanner:WillDisplay_H_Ecpm"};
  m.ShowSmallBanner(engine::AdPosition::Top);
  EXPECT_EQ(AdLines(log), once);
  EXPECT_EQ(m.SmallBanner_High_ECPM->position(), engine::AdPosition::Top);
  log.Clear();
  m.ShowSmallBanner(engine::AdPosition::Bottom);
  Lines twice = {"QV >> Admob:smallBanner:Hide"};
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(AdLines(log), twice) << "marked displayed, the second call writes its hide";
  EXPECT_TRUE(m.IsSBannerBeingDisplayed);
  EXPECT_EQ(m.SmallBanner_High_ECPM->position(), engine::AdPosition::Bottom);
  ASSERT_EQ(world.Shown(), 1u);
  EXPECT_EQ(world.ads.shownBanners()[0].unitId, id.ADMOB_BANNER_AD_ID_HIGH__ECPM);
  world.Run(1);
  EXPECT_EQ(world.Requests(id.ADMOB_BANNER_AD_ID_HIGH__ECPM), 1u) << "no second view";
}

// Before the SDK is initialised, or with ads off, a small-banner show only hides the views.
TEST(BannerWaterfall, ASmallBannerShowThatMayNotShowOnlyHidesEverySmallView) {
  const struct {
    const char* name;
    bool initialised, bannerInitialised;
    int removeAds;
  } cases[] = {{"not initialised", false, false, 0},
               {"banners not initialised", true, false, 0},
               {"ads off", true, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BannerWorld world("");
    AdmobAdsManager& m = *world.manager;
    m.ShowSmallBanner(engine::AdPosition::Bottom);
    ASSERT_EQ(world.Shown(), 1u);
    const size_t requests = world.ads.requests().size();
    m.isAdmobInitialized = c.initialised;
    m.isAdmobBannerInitialized = c.bannerInitialised;
    engine::Prefs::SetInt("RemoveAds", c.removeAds);
    engine::Log::Capture log;
    m.ShowSmallBanner(engine::AdPosition::Top);
    world.Run(1);
    EXPECT_EQ(AdLines(log), Lines{"QV >> Admob:smallBanner:Hide"});
    EXPECT_EQ(world.Shown(), 0u);
    EXPECT_FALSE(m.IsSBannerBeingDisplayed);
    EXPECT_EQ(world.ads.requests().size(), requests);
  }
}

// A show call at a tier without a view writes that tier's missing-view line and asks for one
// at that tier.
TEST(BannerWaterfall, AShowWithoutAViewAtItsTierAsksForOneThere) {
  const struct {
    const char* kind;
    int tier;
    Lines lines;
  } cases[] = {
      {"small",
       0,
       {"QV >> Admob:smallBanner:ShowCall_H_Ecpm", "QV >> SmallBanner_High_Ecpm Null",
        "QV >> Admob:smallBanner:LoadRequest_H_Ecpm"}},
      {"small",
       1,
       {"QV >> Admob:smallBanner:ShowCall_M_Ecpm", "QV >> SmallBanner_Medium_Ecpm Null",
        "QV >> Admob:smallBanner:LoadRequest_M_Ecpm"}},
      {"small",
       2,
       {"QV >> Admob:smallBanner:ShowCall_L_Ecpm", "QV >> SmallBanner_LowEcpm Null",
        "QV >> Admob:smallBanner:LoadRequest_L_Ecpm"}},
      {"medium",
       0,
       {"QV >> Admob:mediumBanner:ShowCall_H_Ecpm", "QV >> MediumBanner_High_Ecpm Null",
        "QV >> Admob:mediumBanner:LoadRequest_H_Ecpm"}},
      {"medium",
       1,
       {"QV >> Admob:mediumBanner:ShowCall_M_Ecpm", "QV >> MediumBanner_Medium_Ecpm Null",
        "QV >> Admob:mediumBanner:LoadRequest_M_Ecpm"}},
      {"medium",
       2,
       {"QV >> Admob:mediumBanner:ShowCall_L_Ecpm", "QV >> Admob:mediumBanner:AdNotLoaded",
        "QV >> Admob:mediumBanner:LoadRequest_L_Ecpm"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " at tier " + std::to_string(c.tier));
    BannerWorld world("", false);
    AdmobAdsManager& m = *world.manager;
    const AdmobId& id = m.ADMOB_ID;
    const bool small = std::string(c.kind) == "small";
    bool* tiers[] = {
        small ? &AdmobAdsManager::SmallBanner_High_Ecpm : &AdmobAdsManager::MediumBanner_High_Ecpm,
        small ? &AdmobAdsManager::SmallBanner_Medium_Ecpm
              : &AdmobAdsManager::MediumBanner_Medium_Ecpm,
        small ? &AdmobAdsManager::SmallBanner_LowEcpm : &AdmobAdsManager::MediumBanner_Low_Ecpm};
    for (int t = 0; t < 3; ++t) *tiers[t] = t == c.tier;
    const std::string units[] = {
        small ? id.ADMOB_BANNER_AD_ID_HIGH__ECPM : id.ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM,
        small ? id.ADMOB_BANNER_AD_ID_MEDIUM__ECPM : id.ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM,
        small ? id.ADMOB_BANNER_AD_ID_LOW__ECPM : id.ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM};
    const View* views[] = {small ? &m.SmallBanner_High_ECPM : &m.MediumBannerHighEcpm,
                           small ? &m.SmallBanner_Medium_ECPM : &m.MediumBannerMediumEcpm,
                           small ? &m.SmallBanner_Low_ECPM : &m.MediumBannerLowEcpm};
    ASSERT_TRUE(world.ads.requests().empty()) << "ads were off at the start-up";
    engine::Log::Capture log;
    if (small) {
      m.ShowSmallBanner(engine::AdPosition::Bottom);
    } else {
      m.ShowMediumBanner(engine::AdPosition::Center);
    }
    EXPECT_EQ(AdLines(log), c.lines);
    ASSERT_EQ(world.ads.requests().size(), 1u);
    EXPECT_EQ(world.ads.requests()[0].unitId, units[c.tier]);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(static_cast<bool>(*views[t]), t == c.tier) << t;
    EXPECT_EQ(small ? m.IsSBannerBeingDisplayed : m.isMBannerBeingDisplayed, false)
        << "nothing was there to display";
  }
}

// A high-tier failure moves the kind to medium and asks once per fallback entry; each new
// view is of the medium unit, and the small kind leaves it visible where the others hide it.
TEST(BannerWaterfall, AHighFailureAsksTheMediumTierOncePerFallbackEntry) {
  const struct {
    const char* name;
    int entries;  // high requests made before the first failure arrives
  } cases[] = {{"one entry", 1}, {"two entries", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BannerWorld world("banner.high=nofill,latency=0.5", false);
    AdmobAdsManager& m = *world.manager;
    const AdmobId& id = m.ADMOB_ID;
    for (int i = 0; i < c.entries; ++i) m.LoadSmallBanner();
    EXPECT_EQ(AdmobAdsManager::SmallBannerMediumECPM.size(), static_cast<size_t>(c.entries));
    engine::Log::Capture log;
    world.Run(1.2);
    EXPECT_FALSE(AdmobAdsManager::SmallBanner_High_Ecpm);
    EXPECT_TRUE(AdmobAdsManager::SmallBanner_Medium_Ecpm);
    EXPECT_EQ(world.Requests(id.ADMOB_BANNER_AD_ID_MEDIUM__ECPM), static_cast<size_t>(c.entries));
    ASSERT_TRUE(m.SmallBanner_Medium_ECPM);
    EXPECT_EQ(m.SmallBanner_Medium_ECPM->unitId(), id.ADMOB_BANNER_AD_ID_MEDIUM__ECPM);
    EXPECT_TRUE(m.SmallBanner_Medium_ECPM->loaded());
    EXPECT_TRUE(m.SmallBanner_Medium_ECPM->visible()) << "the small kind hides nothing";
    EXPECT_TRUE(m.IsSmallBannerReady());
    // A second request of a tier replaces the view in its field, which stays where it was
    // while it may get an ad: the first medium view, not the first high one, which failed.
    EXPECT_EQ(m.replacedBannerViews.size(), static_cast<size_t>(c.entries - 1));
    // The second high failure finds the tier moved on and changes nothing.
    EXPECT_EQ(log.Count("QV >> Admob:smallBanner:NoInventory_H_Ecpm :: No fill."), 1u);
    EXPECT_EQ(log.Count("QV >> Admob:smallBanner:LoadRequest_M_Ecpm"),
              static_cast<size_t>(c.entries));
    // Each medium view loads and takes its own entry out of the low event.
    EXPECT_EQ(log.Count("QV >> Admob:smallBanner:Loaded_M_Ecpm"), static_cast<size_t>(c.entries));
    EXPECT_EQ(AdmobAdsManager::SmallBannerLowEcpm.size(), 0u);
  }
}

// Every kind failing at every tier: the waterfall walks high, medium, low, asking each unit
// once, and the low failure leaves each kind where its table says, with its status.
// Without fill the small banner and the medium rectangle end at their low tier, and each new
// request there (a start-up after consent was withdrawn makes one of each) replaces a view
// whose load failed: such a view shows nothing and never will, and is not kept.
TEST(BannerWaterfall, ReplacedViewsWhoseLoadFailedAreNotKept) {
  BannerWorld world("banner=nofill,mrec=nofill");
  AdmobAdsManager& m = *world.manager;
  ASSERT_TRUE(AdmobAdsManager::SmallBanner_LowEcpm);
  ASSERT_TRUE(AdmobAdsManager::MediumBanner_Low_Ecpm);
  for (int i = 0; i < 20; ++i) {
    m.LoadSmallBanner();
    m.LoadMediumBanner();
    world.Run(0.6);
  }
  ASSERT_TRUE(m.SmallBanner_Low_ECPM);
  EXPECT_TRUE(m.SmallBanner_Low_ECPM->loadFailed());
  EXPECT_TRUE(m.replacedBannerViews.empty()) << m.replacedBannerViews.size() << " kept";
  EXPECT_LE(world.Shown(), 4u) << "the views in their fields, no more";
}

TEST(BannerWaterfall, EachKindFailingAtEveryTierEndsWhereItsLowFailureSays) {
  const struct {
    const char* kind;
    void (AdmobAdsManager::*load)();
    bool *high, *low;
    const AdLoadingStatus* status;
    bool endsAtHigh;
    AdLoadingStatus failed;
    Lines requests;
  } cases[] = {
      {"smallBanner",
       &AdmobAdsManager::LoadSmallBanner,
       &AdmobAdsManager::SmallBanner_High_Ecpm,
       &AdmobAdsManager::SmallBanner_LowEcpm,
       &MediationHandler::smallBannerStatus,
       false,
       AdLoadingStatus::NoInventory,
       {"QV >> Admob:smallBanner:LoadRequest_H_Ecpm", "QV >> Admob:smallBanner:LoadRequest_M_Ecpm",
        "QV >> Admob:smallBanner:LoadRequest_L_Ecpm"}},
      {"smallAdaptiveBanner",
       &AdmobAdsManager::LoadSmallAdaptiveBanner,
       &AdmobAdsManager::smallAdaptiveBanner_High_Ecpm,
       &AdmobAdsManager::SmallAdaptiveBanner_Low_Ecpm,
       &MediationHandler::smallAdaptiveBannerStatus,
       true,
       AdLoadingStatus::NoInventory,
       {"QV >> Admob:smallAdaptiveBanner:LoadRequest_H_Ecpm",
        "QV >> Admob:smallAdaptiveBanner:LoadRequest_M_Ecpm",
        "QV >> Admob:smallAdaptiveBanner:LoadRequest_L_Ecpm"}},
      {"smallSmartBanner",
       &AdmobAdsManager::LoadSmallSmartBanner,
       &AdmobAdsManager::SmallSmartBanner_High_Ecpm,
       &AdmobAdsManager::SmallSmartBanner_Low_Ecpm,
       &MediationHandler::smallSmartBannerStatus,
       false,
       AdLoadingStatus::NoInventory,
       {"QV >> Admob:smallSmartBanner:LoadRequest",
        "QV >> Admob:smallSmartBanner:LoadRequest_M_Ecpm",
        "QV >> Admob:smallSmartBanner:LoadRequest_L_Ecpm"}},
      {"mediumBanner",
       &AdmobAdsManager::LoadMediumBanner,
       &AdmobAdsManager::MediumBanner_High_Ecpm,
       &AdmobAdsManager::MediumBanner_Low_Ecpm,
       &MediationHandler::mediumBannerStatus,
       false,
       AdLoadingStatus::NotLoaded,
       {"QV >> Admob:mediumBanner:LoadRequest_H_Ecpm",
        "QV >> Admob:mediumBanner:LoadRequest_M_Ecpm",
        "QV >> Admob:mediumBanner:LoadRequest_L_Ecpm"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    BannerWorld world("banner=nofill,mrec=nofill", false);
    AdmobAdsManager& m = *world.manager;
    engine::Log::Capture log;
    (m.*c.load)();
    world.Run(2);
    Lines requests;
    for (const std::string& line : AdLines(log))
      if (line.find(":LoadRequest") != std::string::npos) requests.push_back(line);
    EXPECT_EQ(requests, c.requests);
    const std::string prefix = std::string("QV >> Admob:") + c.kind + ":NoInventory_";
    for (const char* tier : {"H", "M", "L"})
      EXPECT_EQ(log.Count(prefix + tier + "_Ecpm :: No fill."), 1u) << tier;
    EXPECT_EQ(world.ads.requests().size(), 3u) << "one unit of each tier";
    EXPECT_EQ(*c.high, c.endsAtHigh);
    EXPECT_EQ(*c.low, !c.endsAtHigh);
    EXPECT_EQ(*c.status, c.failed);
  }
}

// The smart kind keeps each tier's view in its own field, of its own unit, hidden until shown.
TEST(BannerWaterfall, TheSmartKindsLowerTiersAskTheirOwnUnitsIntoTheirOwnFields) {
  BannerWorld world("banner.high=nofill,banner.medium=nofill", false);
  AdmobAdsManager& m = *world.manager;
  const AdmobId& id = m.ADMOB_ID;
  m.LoadSmallSmartBanner();
  world.Run(2);
  const struct {
    const View& view;
    const std::string& unit;
    bool loaded;
  } tiers[] = {{m.SmallSmartBannerHighEcpm, id.ADMOB_BANNER_AD_ID_HIGH__ECPM, false},
               {m.SmallSmartBannermediumEcpm, id.ADMOB_BANNER_AD_ID_MEDIUM__ECPM, false},
               {m.SmallSmartBannerLowEcpm, id.ADMOB_BANNER_AD_ID_LOW__ECPM, true}};
  for (const auto& t : tiers) {
    SCOPED_TRACE(t.unit);
    ASSERT_TRUE(t.view);
    EXPECT_EQ(t.view->unitId(), t.unit);
    EXPECT_EQ(t.view->loaded(), t.loaded);
    EXPECT_FALSE(t.view->visible());
    EXPECT_EQ(t.view->size(), engine::AdSize::SmartBanner());
  }
  EXPECT_TRUE(m.IsSmallSmartBannerReady());
  engine::Log::Capture log;
  m.ShowSmallSmartBanner(engine::AdPosition::Bottom);
  EXPECT_EQ(AdLines(log), (Lines{"QV >> Admob:smallSmartBanner:ShowCall_L_Ecpm",
                                 "QV >> Admob:smallSmartBanner:WillDisplay_L_Ecpm"}));
  EXPECT_TRUE(m.SmallSmartBannerLowEcpm->visible());
  EXPECT_EQ(m.SmallSmartBannerLowEcpm->position(), engine::AdPosition::Bottom);
}

// The small banner and the adaptive one share a display mark: while the small one is shown
// the adaptive show does nothing at all.
TEST(BannerWaterfall, AnAdaptiveShowDoesNothingWhileTheSmallBannerIsDisplayed) {
  BannerWorld world("");
  AdmobAdsManager& m = *world.manager;
  m.ShowSmallBanner(engine::AdPosition::Bottom);
  ASSERT_TRUE(m.IsSBannerBeingDisplayed);
  const size_t requests = world.ads.requests().size();
  engine::Log::Capture log;
  m.ShowSmallAdaptiveBanner(engine::AdPosition::Top);
  world.Run(1);
  EXPECT_EQ(AdLines(log), Lines{});
  EXPECT_EQ(world.ads.requests().size(), requests);
  EXPECT_FALSE(m.SmallAdaptiveBannerhighEcpm);

  // Hidden, the adaptive show asks for its banner, and shows it once loaded.
  m.hideSmallBanner();
  log.Clear();
  m.ShowSmallAdaptiveBanner(engine::AdPosition::Top);
  world.Run(1);
  m.ShowSmallAdaptiveBanner(engine::AdPosition::Top);
  EXPECT_EQ(AdLines(log), (Lines{"QV >> Admob:smallAdaptiveBanner:ShowCall_H_Ecpm",
                                 "QV >> Admob:smallAdaptiveBanner:AdNotLoaded",
                                 "QV >> Admob:smallAdaptiveBanner:LoadRequest_H_Ecpm",
                                 "QV >> Admob:smallAdaptiveBanner:Loaded_H_Ecpm",
                                 "QV >> Admob:smallAdaptiveBanner:ShowCall_H_Ecpm",
                                 "QV >> Admob:smallAdaptiveBanner:WillDisplay_H_Ecpm"}));
  ASSERT_TRUE(m.SmallAdaptiveBannerhighEcpm);
  EXPECT_TRUE(m.SmallAdaptiveBannerhighEcpm->visible());
  EXPECT_EQ(m.SmallAdaptiveBannerhighEcpm->size().width, 320);
  EXPECT_TRUE(m.IsSBannerBeingDisplayed);
}

// Offline, an adaptive request drops its high view, which stays as it was, and its fallback
// entries; the other kinds only decline.
TEST(BannerWaterfall, OfflineAnAdaptiveRequestLetsGoOfItsHighViewAndEntries) {
  BannerWorld world("", false);
  AdmobAdsManager& m = *world.manager;
  m.LoadSmallAdaptiveBanner();
  ASSERT_TRUE(m.SmallAdaptiveBannerhighEcpm);
  const View high = m.SmallAdaptiveBannerhighEcpm;
  EXPECT_EQ(AdmobAdsManager::SmallAdaptivebannerMediumEcpm.size(), 1u);
  world.device.OverrideReachability(engine::Reachability::NotReachable);
  m.isSmallAdaptiveBannerLoaded = false;
  engine::Log::Capture log;
  m.LoadSmallAdaptiveBanner();
  m.LoadSmallBanner();
  m.LoadMediumBanner();
  m.LoadSmallSmartBanner();
  EXPECT_EQ(AdLines(log), Lines{"QV >> Admob: smallAdaptiveBanner:LoadRequest_NoInternet"});
  EXPECT_FALSE(m.SmallAdaptiveBannerhighEcpm);
  EXPECT_FALSE(high->destroyed());
  EXPECT_EQ(AdmobAdsManager::SmallAdaptivebannerMediumEcpm.size(), 0u);
  EXPECT_EQ(world.ads.requests().size(), 1u);
}

// Hiding the medium banners always writes its line; with no medium view it changes nothing.
TEST(BannerWaterfall, HidingTheMediumBannersWritesItsLineAndHidesWhatThereIs) {
  const struct {
    const char* name;
    bool views;
    bool displayedAfter;
  } cases[] = {{"with views", true, false}, {"without views", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BannerWorld world("", c.views);
    AdmobAdsManager& m = *world.manager;
    m.isMBannerBeingDisplayed = true;
    if (c.views) m.MediumBannerHighEcpm->Show();
    engine::Log::Capture log;
    m.hideMediumBanner();
    EXPECT_EQ(AdLines(log), Lines{"QV >> Admob:mediumBanner:Hide"});
    EXPECT_EQ(m.IsMediumBannerBeingDisplayed(), c.displayedAfter);
    EXPECT_EQ(world.Shown(), c.views ? 1u : 0u) << "only the small banner of the start-up";
  }
}

// A tap on a banner on screen: its clicked, opened and closed events, each written by the
// handler of the view's tier, which also takes one entry out of the next tier's event; a view
// of a tier that is no longer current writes nothing.
TEST(BannerWaterfall, ATapOnABannerReachesTheHandlersOfItsTierOnly) {
  const struct {
    const char* name;
    bool smart;
    Lines lines;
    size_t left;  // of the three entries in the medium event
  } cases[] = {
      {"small",
       false,
       {"QV >> Admob:smallBanner:Displayed_H_Ecpm", "QV >> Admob:smallBanner:Closed_H_Ecpm"},
       1},
      {"smart",
       true,
       {"HandleAdLeftApplication event received", "HandleAdClosed event received",
        "QV >> Admob:smallSmartBanner:Clicked", "QV >> Admob:smallSmartBanner:Displayed",
        "QV >> Admob:smallSmartBanner:Closed"},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BannerWorld world("", false);
    AdmobAdsManager& m = *world.manager;
    auto load = [&] { c.smart ? m.LoadSmallSmartBanner() : m.LoadSmallBanner(); };
    load();
    world.Run(1);
    const View& view = c.smart ? m.SmallSmartBannerHighEcpm : m.SmallBanner_High_ECPM;
    view->Show();
    // The first load's entry went with its success; three more stand for later requests.
    auto& medium = c.smart ? AdmobAdsManager::SmallsmartBannermediumEcpm
                           : AdmobAdsManager::SmallBannerMediumECPM;
    ASSERT_EQ(medium.size(), 0u);
    for (int i = 0; i < 3; ++i)
      medium.Add({&m, c.smart ? &AdmobAdsManager::LoadSmallSmartBanner
                              : &AdmobAdsManager::LoadSmallBanner});
    const auto shown = world.ads.shownBanners();
    ASSERT_EQ(shown.size(), 1u);
    engine::Log::Capture log;
    std::vector<std::string> lines;
    world.ads.ClickBanner(shown[0].id);
    world.Frames(2);
    for (const std::string& text : log.texts())
      if (text.starts_with("QV >> ") || text.ends_with("event received")) lines.push_back(text);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(medium.size(), c.left) << "one entry out per event handled";

    bool& high = c.smart ? AdmobAdsManager::SmallSmartBanner_High_Ecpm
                         : AdmobAdsManager::SmallBanner_High_Ecpm;
    high = false;
    log.Clear();
    world.ads.ClickBanner(shown[0].id);
    world.Frames(2);
    EXPECT_EQ(AdLines(log), Lines{}) << "the high view's events, the tier no longer current";
  }
}

// What the game sees of the pointer, after the SDK's screen has taken what is its own.
struct PointerProbe : engine::System {
  explicit PointerProbe(engine::Pointer& pointer) : pointer(pointer) {}
  void BeginFrame() override { downs += pointer.wentDown(); }
  engine::Pointer& pointer;
  int downs = 0;
};

// The start-up's small banner at the bottom of a 540x960 screen spans x 36 to 504 and y 0 to
// 60: a tap on it clicks it and the game sees nothing; a tap beside or above it is the game's.
TEST(BannerWaterfall, ATapOnABannerIsTheBannersAndATapBesideItIsTheGames) {
  const struct {
    glm::vec2 at;
    bool banners;
  } cases[] = {{{270, 30}, true}, {{40, 5}, true},    {{500, 55}, true},
               {{20, 30}, false}, {{520, 30}, false}, {{270, 70}, false}};
  BannerWorld world("");
  PointerProbe probe(world.pointer);
  world.engine.AddSystem(probe);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::vector<float>{c.at.x, c.at.y}));
    engine::Log::Capture log;
    probe.downs = 0;
    world.gestures.Tap(c.at);
    world.Frames(4);
    EXPECT_EQ(log.Count("QV >> Admob:smallBanner:Displayed_H_Ecpm"), c.banners ? 1u : 0u);
    EXPECT_EQ(log.Count("QV >> Admob:smallBanner:Closed_H_Ecpm"), c.banners ? 1u : 0u);
    EXPECT_EQ(probe.downs, c.banners ? 0 : 1);
  }
  world.engine.RemoveSystem(probe);
}

}  // namespace
