#include "ads/app_open_ad_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/admob_ads_manager.h"
#include "ads/ads_config.h"
#include "ads/constant.h"
#include "ads/preference_manager.h"
#include "platform/core/log.h"
#include "support/game_world.h"

namespace {

// The app-open manager of a fresh run over the stand-in ad network `adsText`, with the shipped
// units.
struct AppOpenWorld : GameWorld {
  explicit AppOpenWorld(const std::string& adsText) {
    EXPECT_TRUE(ConfigureAds(adsText));
    std::vector<std::string> faults;
    const std::optional<AdsConfig> config = AdsConfig::Read(AdsConfig::File(), faults);
    EXPECT_TRUE(config) << testing::PrintToString(faults);
    manager.Attach(&ads, *config);
  }
  // The app-open units asked for so far, as "H", "M" and "L".
  std::string Units() const {
    std::string units;
    for (const auto& request : ads.requests())
      units += request.unitId == AppOpenAdManager::AD_UNIT_ID     ? "H"
               : request.unitId == AppOpenAdManager::AD_Unit_ID_M ? "M"
               : request.unitId == AppOpenAdManager::AD_Unit_ID_L ? "L"
                                                                  : "?";
    return units;
  }
  AppOpenAdManager& manager = AppOpenAdManager::Instance();
};

}  // namespace

// The chain from the high unit down, by what each unit answers: the lines, the units asked, the
// handler set the next show attaches, and whether the run's first ad showed as it loaded.
TEST(AppOpenAdManager, TheLoadChainFallsThroughItsUnitsAndTheFirstAdShowsAtOnce) {
  const struct {
    const char* ads;
    std::vector<std::string> lines;
    const char* units;
    bool high, medium, low;
    bool shown;
  } cases[] = {
      {"",
       {"QV >> AppOpen:H_ECPM_Loaded", "QV >> AppOpen:H_ECPM_Show"},
       "H",
       true,
       false,
       false,
       true},
      {"appopen.high=nofill,appopen.medium=error",
       {"QV >> AppOpen:High_Ecpm_Fail",
        "QV >> AppOpen:Failed to load the ad. (reason: Code 3: No fill.) ",
        "QV >> AppOpen:Medium_Ecpm_Fail",
        "QV >> AppOpen:Failed to load the ad. (reason: Code 0: Internal error.) ",
        "QV >> AppOpen:Low_Ecpm_Loaded", "QV >> AppOpen:L_ECPM_Show"},
       "HML",
       false,
       false,
       true,
       true},
      {"appopen.high=error,appopen.medium=fill",
       {"QV >> AppOpen:High_Ecpm_Fail",
        "QV >> AppOpen:Failed to load the ad. (reason: Code 0: Internal error.) ",
        "QV >> AppOpen:Medium_Ecpm_Loaded", "QV >> AppOpen:M_ECPM_Show"},
       "HM",
       false,
       true,
       false,
       true},
      // A failed low unit ends the chain with the high set chosen, until the next trigger.
      {"appopen=nofill",
       {"QV >> AppOpen:High_Ecpm_Fail",
        "QV >> AppOpen:Failed to load the ad. (reason: Code 3: No fill.) ",
        "QV >> AppOpen:Medium_Ecpm_Fail",
        "QV >> AppOpen:Failed to load the ad. (reason: Code 3: No fill.) ",
        "QV >> AppOpen:Low_Ecpm_Fail",
        "QV >> AppOpen:Failed to load the ad. (reason: Code 3: No fill.) "},
       "HML",
       true,
       false,
       false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ads);
    AppOpenWorld world(c.ads);
    engine::Log::Capture log;
    world.manager.LoadAd_H();
    world.Run(2);
    std::vector<std::string> lines = log.texts();
    std::erase_if(lines, [](const std::string& l) { return l.find("paid event") != l.npos; });
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(world.Units(), c.units);
    EXPECT_EQ(world.manager.High_Ecpm, c.high);
    EXPECT_EQ(world.manager.Medium_Ecpm, c.medium);
    EXPECT_EQ(world.manager.Low_Ecpm, c.low);
    EXPECT_EQ(Constant::firstAppOpenShown, c.shown);
    EXPECT_EQ(AdmobAdsManager::ForeGroundedAD, c.shown);
    EXPECT_EQ(world.ads.showing().has_value(), c.shown);
  }
}

// Only the run's first loaded ad shows by itself; a close logs, empties the ad and asks the
// high unit again, and that ad waits for the next return to the foreground.
TEST(AppOpenAdManager, ACloseAsksForTheNextAdWhichWaitsToBeShown) {
  AppOpenWorld world("");
  world.manager.LoadAd_H();
  world.Run(1);
  ASSERT_TRUE(world.ads.showing());
  engine::Log::Capture log;
  world.Run(3);  // the countdown, then it closes itself
  EXPECT_FALSE(world.ads.showing());
  EXPECT_EQ(log.Count("QV >> AppOpen:Closed app open ad"), 1u);
  EXPECT_EQ(world.Units(), "HH");
  world.Run(1);
  EXPECT_TRUE(world.manager.ad);
  EXPECT_FALSE(world.ads.showing()) << "a later load only stores the ad";
  world.manager.ShowAdIfAvailable();
  world.Frames(2);
  EXPECT_TRUE(world.ads.showing());
  EXPECT_EQ(log.Count("QV >> AppOpen:H_ECPM_Show"), 1u);
}

// Asked to show with nothing loaded, it asks the high unit and shows nothing now; the load,
// being the run's first, then shows at once.
TEST(AppOpenAdManager, AShowWithNoAdLoadsOneAndTheFirstShowsWhenItArrives) {
  AppOpenWorld world("");
  world.manager.ShowAdIfAvailable();
  EXPECT_EQ(world.Units(), "H");
  world.Frames(2);
  EXPECT_FALSE(world.ads.showing());
  world.Run(1);
  EXPECT_TRUE(world.ads.showing());
  EXPECT_TRUE(Constant::firstAppOpenShown);
}

// The run's first ad fails to show: it is dropped and replaced from the medium unit, or from
// the high unit when the low set was attached; the lines differ by set.
TEST(AppOpenAdManager, AShowFailureDropsTheAdAndAsksAgainByTheAttachedSet) {
  const struct {
    const char* ads;
    const char* line;  // nullptr: the medium set writes nothing
    const char* units;
  } cases[] = {
      {"appopen.high=showfail+fill", "QV >>Closed app open adCode 4: The ad could not be shown.",
       "HM"},
      {"appopen.high=error,appopen.medium=showfail+fill", nullptr, "HMM"},
      {"appopen.high=error,appopen.medium=error,appopen.low=showfail+fill",
       "QV >> AppOpen:Closed app open adThe ad could not be shown.", "HMLHML"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ads);
    AppOpenWorld world(c.ads);
    engine::Log::Capture log;
    world.manager.LoadAd_H();
    world.Run(4);
    EXPECT_EQ(world.Units(), c.units);
    if (c.line) {
      EXPECT_EQ(log.Count(c.line), 1u) << testing::PrintToString(log.texts());
    }
    EXPECT_EQ(log.Count("QV >> AppOpen:Closed app open ad"), 0u);
    EXPECT_TRUE(world.manager.ad) << "the replacement arrived";
    EXPECT_FALSE(world.ads.showing()) << "only the run's first ad shows by itself";
  }
}

// With "RemoveAds" set neither a load nor a show does anything, and writes nothing.
TEST(AppOpenAdManager, RemovedAdsAskForNothing) {
  AppOpenWorld world("");
  PreferenceManager::SetAdsStatus(1);
  engine::Log::Capture log;
  world.manager.LoadAd_H();
  world.manager.ShowAdIfAvailable();
  world.Run(1);
  EXPECT_EQ(world.Units(), "");
  EXPECT_TRUE(log.texts().empty());
  EXPECT_FALSE(AdmobAdsManager::ForeGroundedAD);
}
