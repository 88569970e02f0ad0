#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ads/recording_ads.h"
#include "gameplay/level_screen_world.h"
#include "gameplay/time_manager.h"
#include "platform/ui/button.h"
#include "ui/revive_listner.h"
#include "ui/sounds_manager.h"

using engine::Prefs;

namespace {

struct HudPanels : LevelScreenWorld {
  TimeManager& Timer() { return *At("HUD/InGameUI/TimeBar").GetComponent<TimeManager>(); }
  std::string Clock() { return TextOf("HUD/InGameUI/TimeBar/Clock"); }
  // A level with a shot limit of 2 whose second shot has missed: the fail sequence began with
  // the launch, and its end came 3 s later.
  void MissTheLastShot(int mode = 1) {
    StartLevel(mode, 0, 3, 2);
    hud->Set_Shootcounter(1);
    hud->Set_Shootcounter(2);
    world.Run(3.05);
  }
};

}  // namespace

// A timer allowed 30 s shows 00:29 at once, reads 00:00 once less than a second is left, and the
// fail panel, saying the time is up and still paying, follows 2 s later.
TEST_F(HudPanels, TheTimerCountsDownAndFailsTwoSecondsAfterZero) {
  StartLevel(0, 1, 5, 10, true, "[60, 30]");
  world.Frames(1);
  EXPECT_EQ(Clock(), "00:29");
  int frames = 1;
  while (Clock() != "00:00" && frames < 60 * 40) {
    world.Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames * GameWorld::kFrame, 29.0, 2 * GameWorld::kFrame) << "just over 29 s";
  EXPECT_GT(Timer().currentTime, 0.9f);
  EXPECT_TRUE(controller->IsFinish());
  world.Run(1.95);
  EXPECT_FALSE(Shown("HUD/FailPanel"));
  world.Run(0.1);
  ASSERT_TRUE(Shown("HUD/FailPanel"));
  EXPECT_EQ(TextOf("HUD/FailPanel/Card/Title"), "TIME UP");
  EXPECT_EQ(TextOf("HUD/FailPanel/Card/Subtitle"), "Out of time. The coins are yours!");
  world.Run(1.5);
  EXPECT_EQ(Coins(), 100) << "a level lost to the clock still pays";
}

struct ClockCase {
  const char* name;
  bool timed;
  const char* levelTimes;
  // The fail sequence has begun after the timer's first frame.
  bool failsAtOnce;
  // ... and after 40 s.
  bool failsWithin40s;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.name;
}

class Clocks : public HudPanels, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Clocks, RunOnlyInTimedLevelsAndFailAtOnceWithNoTime) {
  const ClockCase c = GetParam();
  StartLevel(0, 0, 5, 10, c.timed, c.levelTimes);
  world.Frames(1);
  EXPECT_EQ(controller->IsFinish(), c.failsAtOnce);
  world.Run(40);
  EXPECT_EQ(controller->IsFinish(), c.failsWithin40s);
  EXPECT_EQ(Shown("HUD/FailPanel"), c.failsWithin40s);
}

INSTANTIATE_TEST_SUITE_P(Cases, Clocks,
                         ::testing::Values(ClockCase{"ThirtySeconds", true, "[30]", false, true},
                                           ClockCase{"NoTime", true, "[0]", true, true},
                                           ClockCase{"LessThanNone", true, "[-5]", true, true},
                                           ClockCase{"AnUntimedLevel", false, "[30]", false,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PauseCase {
  int mode, level;
  const char* resumeEvent;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
  *os << "mode " << c.mode << " level " << c.level;
}

class Pause : public HudPanels, public ::testing::WithParamInterface<PauseCase> {};

// The pause panel stops the game: the timer label holds, the HUD is hidden; Resume brings both
// back and names the level in its event.
TEST_P(Pause, StopsTheClockUntilResumed) {
  const PauseCase c = GetParam();
  StartLevel(c.mode, c.level, 5, 10, true, "[40, 40, 40, 40, 40, 40, 40, 40]");
  world.Run(5);
  ASSERT_TRUE(Press("HUD/InGameUI/PauseButton"));
  EXPECT_TRUE(Shown("HUD/PausePanel"));
  EXPECT_FALSE(Shown("HUD/InGameUI"));
  EXPECT_EQ(world.engine.timeScale(), 0.0f);
  world.Frames(1);
  const std::string held = Clock();
  const float left = Timer().currentTime;
  world.Run(10);
  EXPECT_EQ(Clock(), held);
  EXPECT_EQ(Timer().currentTime, left);
  ASSERT_TRUE(Press("HUD/PausePanel/Card/Resume"));
  EXPECT_TRUE(log.Contains(c.resumeEvent));
  EXPECT_FALSE(Shown("HUD/PausePanel"));
  EXPECT_TRUE(Shown("HUD/InGameUI"));
  EXPECT_EQ(world.engine.timeScale(), 1.0f);
  world.Run(1.5);
  EXPECT_NE(Clock(), held);
}

INSTANTIATE_TEST_SUITE_P(Levels, Pause,
                         ::testing::Values(PauseCase{0, 7, "World_7_Pause_resume"},
                                           PauseCase{2, 7, "_7_Pause_resume"}));

TEST_F(HudPanels, TheMusicButtonCyclesThroughTheGameTracks) {
  StartLevel(0, 4);
  const engine::SourceId music = SoundsManager::Instance()->musicSource->sourceId();
  world.audio.ClearEvents();
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(Press("HUD/InGameUI/MusicButton"));
  std::vector<std::string> played;
  for (const auto& e : world.audio.events())
    if (e.source == music && e.kind == engine::SilentAudioDevice::Kind::Play)
      played.push_back(e.clip);
  EXPECT_EQ(played, (std::vector<std::string>{"game_music_0", "game_music_1", "game_music_2",
                                              "game_music_0"}));
}

// The revive offer opens in slow motion where the fail panel would have; it lasts 500 frames
// whatever the time scale.
TEST_F(HudPanels, TheLastMissOpensTheReviveOfferInSlowMotionFor500Frames) {
  MissTheLastShot();
  ASSERT_TRUE(Shown("HUD/RevivePanel"));
  EXPECT_FALSE(Shown("HUD/FailPanel"));
  EXPECT_EQ(world.engine.timeScale(), 0.03f);
  EXPECT_EQ(TextOf("HUD/RevivePanel/Card/UseCoins/Price"), "100");
  EXPECT_EQ(TextOf("HUD/RevivePanel/Card/Balance"), "You have 0 coins");
  // The frames the offer has been up already, from its countdown.
  const ReviveListner& offer = *At("HUD/RevivePanel").GetComponent<ReviveListner>();
  int frames = static_cast<int>(std::lround((100 - offer.time) / offer.ringEndSpeed));
  EXPECT_LE(frames, 5);
  while (Shown("HUD/RevivePanel") && frames < 2000) {
    world.Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 500);
  EXPECT_LE(frames, 501);
  EXPECT_TRUE(Shown("HUD/FailPanel"));
  EXPECT_TRUE(controller->LevelFail());
  EXPECT_EQ(world.engine.timeScale(), 1.0f);
}

// Every mode has a shot limit, so every mode offers the revive when its last shot misses.
TEST_F(HudPanels, EveryModeOffersTheReviveOnItsLastShot) {
  MissTheLastShot(0);
  EXPECT_TRUE(Shown("HUD/RevivePanel"));
  EXPECT_FALSE(Shown("HUD/FailPanel"));
}

struct ReviveCase {
  const char* name;
  int coins;
  const char* press;
  bool revived;
  int coinsAfter;
  const char* message;
};

void PrintTo(const ReviveCase& c, std::ostream* os) {
  *os << c.name;
}

class Revive : public HudPanels, public ::testing::WithParamInterface<ReviveCase> {};

// Paying takes the price and gives three more shots: the pending fail is called off, the limit
// shown rises by 3, and running out again fails without a second offer. Too few coins says so
// and leaves the offer open; closing it shows the fail panel at normal speed.
TEST_P(Revive, PaysForThreeMoreShotsOnce) {
  const ReviveCase c = GetParam();
  Prefs::SetInt(PrefKeys::kTotalLevelreward, c.coins);
  MissTheLastShot();
  ASSERT_TRUE(Press(c.press));
  EXPECT_EQ(Coins(), c.coinsAfter);
  EXPECT_EQ(TextOf("HUD/RevivePanel/Card/NotEnough"), c.message);
  EXPECT_EQ(controller->IsRevived(), c.revived);
  if (!c.revived) {
    const bool stillOffered = std::string(c.message) != "";
    EXPECT_EQ(Shown("HUD/RevivePanel"), stillOffered);
    EXPECT_EQ(Shown("HUD/FailPanel"), !stillOffered);
    return;
  }
  EXPECT_FALSE(Shown("HUD/RevivePanel"));
  EXPECT_TRUE(Shown("HUD/InGameUI"));
  EXPECT_EQ(world.engine.timeScale(), 1.0f);
  EXPECT_EQ(TextOf("HUD/InGameUI/ShotFrame/Count"), "2/5");
  EXPECT_TRUE(log.Contains("_Revived_OnPress_UseCoins"));
  world.Run(5);
  EXPECT_FALSE(Shown("HUD/FailPanel")) << "the pending fail was called off";
  hud->Set_Shootcounter(3);
  hud->Set_Shootcounter(4);
  world.Run(4);
  EXPECT_FALSE(controller->IsFinish());
  hud->Set_Shootcounter(5);
  EXPECT_TRUE(controller->IsFinish());
  world.Run(3.05);
  EXPECT_FALSE(Shown("HUD/RevivePanel")) << "one revive per level";
  EXPECT_TRUE(Shown("HUD/FailPanel"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Revive,
    ::testing::Values(ReviveCase{"Paid", 150, "HUD/RevivePanel/Card/UseCoins", true, 50, ""},
                      ReviveCase{"Closed", 150, "HUD/RevivePanel/Card/Close", false, 150, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct CoinButtonCase {
  int coins;
  bool pressable;
  const char* message;
};

void PrintTo(const CoinButtonCase& c, std::ostream* os) {
  *os << c.coins << " coins";
}

class CoinButton : public HudPanels, public ::testing::WithParamInterface<CoinButtonCase> {};

// The coin button looks pressable only when the balance reaches the price: short of it, it is
// greyed and takes no press, the offer says why as it opens and stays open, with nothing taken.
TEST_P(CoinButton, TakesPressesOnlyWithTheCoinsForThePrice) {
  const CoinButtonCase c = GetParam();
  Prefs::SetInt(PrefKeys::kTotalLevelreward, c.coins);
  MissTheLastShot();
  ASSERT_TRUE(Shown("HUD/RevivePanel"));
  EXPECT_EQ(At("HUD/RevivePanel/Card/UseCoins").GetComponent<engine::Button>()->interactable,
            c.pressable);
  EXPECT_EQ(TextOf("HUD/RevivePanel/Card/NotEnough"), c.message);
  if (c.pressable) return;
  EXPECT_FALSE(Press("HUD/RevivePanel/Card/UseCoins"));
  EXPECT_TRUE(Shown("HUD/RevivePanel"));
  EXPECT_EQ(Coins(), c.coins);
  EXPECT_FALSE(controller->IsRevived());
}

INSTANTIATE_TEST_SUITE_P(Cases, CoinButton,
                         ::testing::Values(CoinButtonCase{0, false, "No enough Coins"},
                                           CoinButtonCase{99, false, "No enough Coins"},
                                           CoinButtonCase{100, true, ""},
                                           CoinButtonCase{5000, true, ""}),
                         [](const auto& info) { return std::to_string(info.param.coins); });

// A revive panel opened again after the level's revive closes at once into the fail panel.
TEST_F(HudPanels, TheOfferOpenedAgainAfterARevivesClosesAtOnce) {
  MissTheLastShot();
  controller->IsRevived(true);
  At("HUD/RevivePanel").SetActive(false);
  controller->CR_Revive();
  EXPECT_FALSE(Shown("HUD/RevivePanel"));
  EXPECT_TRUE(Shown("HUD/FailPanel"));
  EXPECT_EQ(world.engine.timeScale(), 1.0f);
}

struct AdCase {
  const char* name;
  bool interstitialReady;
  // What the HUD's start, then the pause panel, ask of the ad service.
  std::vector<std::string> calls;
};

void PrintTo(const AdCase& c, std::ostream* os) {
  *os << c.name;
}

class HudAds : public HudPanels, public ::testing::WithParamInterface<AdCase> {};

// The HUD shows its banner and only preloads an interstitial; the pause panel shows one when it
// is ready. A failing ad service leaves both working.
TEST_P(HudAds, BannerAtTheStartAndAnInterstitialOnPause) {
  const AdCase c = GetParam();
  std::vector<std::string> calls;
  auto& ads = world.engine.CreateObject("Ads").AddComponent<RecordingAds>();
  ads.calls = &calls;
  ads.interstitialReady = c.interstitialReady;
  StartLevel(0, 0);
  ASSERT_TRUE(Press("HUD/InGameUI/PauseButton"));
  EXPECT_EQ(calls, c.calls);
  ads.failIn = "ShowSmallBanner";
  ASSERT_TRUE(Press("HUD/PausePanel/Card/Resume"));
  EXPECT_TRUE(Shown("HUD/InGameUI"));
  EXPECT_EQ(world.engine.timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HudAds,
    ::testing::Values(AdCase{"NoInterstitialYet",
                             false,
                             {"Ads.ShowSmallBanner(Bottom)", "Ads.IsInterstitialAdReady()",
                              "Ads.LoadInterstitial()", "Ads.ShowSmallBanner(Bottom)",
                              "Ads.IsInterstitialAdReady()", "Ads.LoadInterstitial()"}},
                      AdCase{"AnInterstitialReady",
                             true,
                             {"Ads.ShowSmallBanner(Bottom)", "Ads.IsInterstitialAdReady()",
                              "Ads.ShowSmallBanner(Bottom)", "Ads.IsInterstitialAdReady()",
                              "Ads.ShowInterstitial()"}}),
    [](const auto& info) { return std::string(info.param.name); });
