/*
 * Runs the ad manager in a simulated game and checks how it reacts to memory size, consent,
 * adapter reports, the connection, pauses and analytics. ManagerWorld sets the device and consent
 * up, spawns the manager and runs a frame for its start; a test then advances time, answers the
 * form or calls the manager, and reads back the state and the captured log. Several of the marks
 * it reads are static, so each table row gets a world of its own and sets the marks it depends on.
 */
#include "ads/admob_ads_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_lines.h"
#include "ads/app_open_ad_manager.h"
#include "ads/constant.h"
#include "ads/initialised_ads_world.h"
#include "ads/preference_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "support/game_world.h"

namespace {

// A game with the ad manager on an object of its own, started, from a store in memory.
struct ManagerWorld : GameWorld {
  // The defaults describe a first run with ads: 2048 MB is above the 1024 limit, and an agreed of
  // 0 writes no preference at all. A non-empty updateError makes the consent update fail. All of
  // it is in place before the spawn, so the manager meets these values from its first hook on.
  explicit ManagerWorld(int memoryMb = 2048, int agreed = 0, std::string updateError = "") {
    device.OverrideMemoryMb(memoryMb);
    // Changing a copy and configuring with it keeps the other consent settings as they were.
    engine::ConsentSettings settings = consent.settings();
    settings.updateError = std::move(updateError);
    consent.Configure(settings);
    if (agreed) PreferenceManager::Set_PrivacyPolicyAgreeStatus(agreed);
    Spawn(R"({"objects": [{"name": "Ads", "components": {"AdmobAdsManager": {}}}]})");
    manager = engine.FindFirstActive<AdmobAdsManager>();
    Frames(1);  // the start hook
  }
  AdmobAdsManager* manager = nullptr;
};

}  // namespace

TEST(AdmobAdsManager, InstalledMemoryDecidesTheAdsAndTheQualityLevel) {
  // The rows sit on both sides of the two limits, and each limit belongs to the lower level: 1024
  // gives no ads and quality 0, 1025 and 4096 give quality 1, and 4097 gives quality 2.
  const struct {
    int memoryMb;
    AdType ads;
    int quality;
    const char* line;
  } cases[] = {
      {1024, AdType::NOAds, 0,
       "QV >> System Memory is less than or equal to 1024, Not Showing Ads"},
      {1025, AdType::Ads, 1, "QV >> System Memory is greater than 1024, Showing Ads"},
      {4096, AdType::Ads, 1, "QV >> System Memory is greater than 1024, Showing Ads"},
      {4097, AdType::Ads, 2, "QV >> System Memory is greater than 1024, Showing Ads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memoryMb);
    // The capture has to begin before the world, because the memory line is written while the
    // world is constructed.
    engine::Log::Capture log;
    ManagerWorld world(c.memoryMb);
    EXPECT_EQ(MediationHandler::adsStatus, c.ads);
    EXPECT_EQ(world.quality.level(), c.quality);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(world.device.sleepTimeout(), engine::Device::kNeverSleep);
  }
}

// Only a first run, before consent was ever gathered, holds the game until the answer; the
// answer initialises the ads and asks for the first ones in order.
TEST(AdmobAdsManager, AFirstRunHoldsTheGameUntilConsentIsAnsweredThenInitialises) {
  // An agreed of 1 means consent was gathered in an earlier run: the form still comes up, but the
  // time scale stays at 1 throughout.
  const struct {
    int agreed;
    float heldScale;
  } cases[] = {{0, 0.0f}, {1, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.agreed);
    engine::Log::Capture log;
    ManagerWorld world(2048, c.agreed);
    EXPECT_EQ(world.engine.timeScale(), c.heldScale);
    world.Run(0.6);
    ASSERT_TRUE(world.consent.formShowing());
    EXPECT_EQ(world.engine.timeScale(), c.heldScale) << "held while the form is up";
    EXPECT_FALSE(world.manager->isAdmobInitialized);
    world.consent.Answer(true);
    // A short run is enough for the answer to be stored and the game released; the longer one
    // below leaves time for the initialisation and the first ads.
    world.Run(0.1);
    EXPECT_EQ(world.engine.timeScale(), 1.0f);
    EXPECT_EQ(PreferenceManager::Get_PrivacyPolicyAgreeStatus(), 1);
    world.Run(1);
    EXPECT_TRUE(world.manager->isAdmobInitialized);
    EXPECT_FALSE(world.manager->isAdmobInitCallPending);
    // The whole list is compared, so a step that is added or moved fails here. The first requests
    // are made as soon as the walk over the adapters reaches the main one, which is why the
    // partner adapter's line comes after them.
    EXPECT_EQ(
        AdLines(log),
        (std::vector<std::string>{
            "QV >> System Memory is greater than 1024, Showing Ads", "QV >> UMP:Requesting",
            "QV >> UMP:LoadingAndShowingForm", "QV >> UMP:ConsetGathered",
            "QV >> Admob:AttemptingInit", "QV >> Adapter: rimshot.sdk.MobileAds is initialized.",
            "QV >> Admob:Initialized", "QV >> Admob:smallBanner:LoadRequest_H_Ecpm",
            "QV >> Admob:mediumBanner:LoadRequest_H_Ecpm", "QV >> Admob:iad:LoadRequest_H_Ecpm",
            "QV >> Admob:riad:LoadRequest_H_Ecpm",
            "QV >> Adapter: rimshot.sdk.mediation.PartnerNetworkAdapter is initialized.",
            "QV >> Admob:iad:Loaded ",
            // The app-open ad's steps run as the SDK answers; the banners' in the next frame.
            "QV >> AppOpen:H_ECPM_Loaded", "QV >> AppOpen:H_ECPM_Show",
            "QV >> Admob:smallBanner:Loaded_H_Ecpm", "QV >> Admob:mediumBanner:Loaded_H_Ecpm",
            "QV >> AppOpen:Received paid event. (currency: USD, value: 1000 "}));
    std::vector<std::string> units;
    for (const auto& request : world.ads.requests()) units.push_back(request.unitId);
    const AdmobId& id = world.manager->ADMOB_ID;
    // Four requests reach the SDK: small banner, medium banner, interstitial and app-open ad. The
    // rewarded interstitial writes its request line, but its unit is not among them, so its status
    // stays at Loading.
    EXPECT_EQ(units, (std::vector<std::string>{
                         id.ADMOB_BANNER_AD_ID_HIGH__ECPM, id.ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM,
                         id.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM, AppOpenAdManager::AD_UNIT_ID}));
    EXPECT_TRUE(Constant::firstAppOpenShown) << "the first app-open ad shows as it loads";
    EXPECT_EQ(MediationHandler::riAdStatus, AdLoadingStatus::Loading) << "never asked of the SDK";
  }
}

// After a failed consent update nothing is initialised; a later interstitial request starts
// the initialisation outside the first scene while online, once.
TEST(AdmobAdsManager, AConsentErrorLeavesTheAdsUninitialisedUntilTheLazyRuleStartsThem) {
  // The last two rows call twice. Offline, neither call starts anything; online, the first call
  // sets the pending mark and the second one finds it, so the count stays at 1.
  const struct {
    const char* name;
    bool firstScene;
    bool online;
    int calls;
    int initializations;
  } cases[] = {
      {"first scene", true, true, 1, 0},
      {"another scene", false, true, 1, 1},
      {"offline", false, false, 2, 0},
      {"pending", false, true, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log::Capture log;
    ManagerWorld world(2048, 0, "no network for consent");
    world.Run(0.5);
    // A first run starts out held, so this shows that a failed update releases the game instead of
    // leaving it stopped.
    EXPECT_EQ(world.engine.timeScale(), 1.0f);
    EXPECT_TRUE(log.HasErrors());
    EXPECT_EQ(world.ads.initializations(), 0);
    // The spawned world is not in the first scene, so only the row that needs that scene loads it.
    if (c.firstScene) {
      world.engine.LoadScene(0);
      world.Frames(1);
      ASSERT_EQ(world.engine.currentSceneIndex(), 0);
      ASSERT_EQ(world.engine.FindFirstActive<AdmobAdsManager>(), world.manager)
          << "the manager survives the load";
    }
    // The connection is cut after the consent step has failed, so it bears on the interstitial
    // requests alone.
    if (!c.online) world.device.OverrideReachability(engine::Reachability::NotReachable);
    for (int i = 0; i < c.calls; ++i) world.manager->LoadInterstitial();
    // No time has passed since the calls, so the initialisation begins inside LoadInterstitial;
    // its completion is seen only after the run below.
    EXPECT_EQ(world.ads.initializations(), c.initializations);
    EXPECT_EQ(world.manager->isAdmobInitCallPending, c.initializations > 0);
    world.Run(0.5);
    EXPECT_EQ(world.manager->isAdmobInitialized, c.initializations > 0);
  }
}

// The walk over the adapters the SDK reports: a main adapter that is not ready, or a walk made
// offline, clears the pending mark without initialising.
TEST(AdmobAdsManager, TheAdapterWalkInitialisesOnlyOnAReadyMainAdapterOnline) {
  // A partner adapter that is not ready only earns a line and the initialisation goes on, while a
  // main adapter that is not ready prevents it.
  const struct {
    const char* adsText;
    bool online;
    bool initialised;
    const char* line;
  } cases[] = {
      {"", true, true, "QV >> Admob:Initialized"},
      {"adapter=notready", true, true,
       "QV >> Adapter: Timeout not ready.Name="
       "rimshot.sdk.mediation.PartnerNetworkAdapter"},
      {"mobileads=notready", true, false, "QV >> Admob:AttemptingInit"},
      {"", false, false, "QV >> Admob:AttemptingInit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.adsText) + (c.online ? " online" : " offline"));
    ManagerWorld world(2048, 1);
    ASSERT_TRUE(world.ConfigureAds(c.adsText));
    engine::Log::Capture log;
    // Calling Init directly spares the row from waiting for a consent answer.
    world.manager->Init();
    // The connection goes after Init has been called and before the SDK answers, so it is the walk
    // itself that has to notice it.
    if (!c.online) world.device.OverrideReachability(engine::Reachability::NotReachable);
    EXPECT_TRUE(world.manager->isAdmobInitCallPending);
    world.Run(0.5);
    EXPECT_FALSE(world.manager->isAdmobInitCallPending);
    EXPECT_EQ(world.manager->isAdmobInitialized, c.initialised);
    EXPECT_TRUE(log.Contains(c.line)) << testing::PrintToString(log.texts());
    EXPECT_EQ(log.Contains("QV >> Admob:Initialized"), c.initialised);
  }
}

TEST(AdmobAdsManager, ComingBackFromOurFullScreenAdOnlyClearsItsMark) {
  // Only a return, which is a pause of false, outside the first scene clears the mark. Going to
  // the background leaves it set, and so does a return in the first scene.
  const struct {
    bool firstScene;
    bool paused;
    bool markAfter;
  } cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstScene << c.paused);
    ManagerWorld world(2048, 1);
    if (c.firstScene) {
      world.engine.LoadScene(0);
      world.Frames(1);
    }
    AdmobAdsManager::ForeGroundedAD = true;
    world.engine.SendAppPause(c.paused);
    EXPECT_EQ(AdmobAdsManager::ForeGroundedAD, c.markAfter);
  }
}

// Once the ads are initialised, a return to the foreground shows the loaded app-open ad,
// unless the return is from a full-screen ad of ours or the first scene is up.
TEST(AdmobAdsManager, AReturnToTheForegroundShowsAnAppOpenAdUnlessItEndsOneOfOurs) {
  const struct {
    bool firstScene;
    bool mark;
    bool shown;
  } cases[] = {{false, false, true}, {false, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstScene << c.mark);
    InitialisedAdsWorld world("");
    // With no ad loaded, the two rows that expect nothing to show would pass for the wrong reason.
    ASSERT_TRUE(AppOpenAdManager::Instance().ad) << "the replacement of the first one";
    if (c.firstScene) {
      world.engine.LoadScene(0);
      world.Frames(1);
    }
    AdmobAdsManager::ForeGroundedAD = c.mark;
    // Starting the capture here leaves out the app-open ad shown during the setup, so the count
    // covers this return alone.
    engine::Log::Capture log;
    world.engine.SendAppPause(true);
    world.engine.SendAppPause(false);
    world.Frames(2);
    EXPECT_EQ(world.ads.showing().has_value(), c.shown);
    EXPECT_EQ(log.Count("QV >> AppOpen:H_ECPM_Show"), c.shown ? 1u : 0u);
    // Showing an ad sets the mark, so the first row ends with true though it began with false. The
    // second row's return uses its mark up and ends with false, and the third has neither a mark
    // nor an ad.
    EXPECT_EQ(AdmobAdsManager::ForeGroundedAD, c.shown || (c.mark && c.firstScene));
  }
}

TEST(AdmobAdsManager, WithdrawingConsentAsksAgainAndHoldsOnlyBeforeTheFirstAnswer) {
  const struct {
    int agreed;
    float scale;
  } cases[] = {{0, 0.0f}, {1, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.agreed);
    ManagerWorld world(2048, 1);
    // Consent is first given in the usual way, so that there is an answer to withdraw.
    world.Run(0.6);
    world.consent.Answer(true);
    world.Run(0.5);
    ASSERT_FALSE(world.consent.formShowing());
    // The answer above has stored 1, so the row's value is written over it; 0 puts the game back
    // to the state before a first answer.
    PreferenceManager::Set_PrivacyPolicyAgreeStatus(c.agreed);
    world.manager->WithdrawConsent();
    world.Frames(1);
    EXPECT_EQ(world.engine.timeScale(), c.scale);
    world.Run(0.6);
    EXPECT_TRUE(world.consent.formShowing()) << "the answer was forgotten";
  }
}

TEST(AdmobAdsManager, TheEventLogStepsWriteOnlyOnceAnalyticsIsInitialised) {
  ManagerWorld world(2048, 1);
  // One world serves both passes and only the flag changes, so the flag alone accounts for the
  // lines. Each pass has a capture of its own, which keeps the texts apart.
  for (const bool initialised : {false, true}) {
    Constant::analyticsInitialized = initialised;
    engine::Log::Capture log;
    world.manager->MissionOrLevelStartedEventLog("Mode", 3);
    world.manager->MissionOrLevelFailEventLog("Mode", 4);
    world.manager->MissionOrLevelCompletedEventLog("World", 12);
    const std::vector<std::string> expected =
        initialised ? std::vector<std::string>{"event Is:: LevelStarted_Mode_Level_3",
                                               "event Is:: LevelFail_Mode_Level_4",
                                               "event Is:: LevelComplete_World_Level_12"}
                    : std::vector<std::string>{};
    EXPECT_EQ(log.texts(), expected);
  }
  // The flag is static and outlives this world, so it is put back for the tests that follow.
  Constant::analyticsInitialized = false;
}
