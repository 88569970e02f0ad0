#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gameplay/gameplay_controller.h"
#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/sdk/interstitial_ad.h"
#include "shooting/goal_area.h"
#include "shooting/shooter.h"
#include "support/game_world.h"
#include "tools/court_view.h"
#include "tools/shot_planner.h"
#include "ui/hud_listner.h"

using engine::Prefs;

namespace {

// The physics step play has once a gameplay scene starts (the frame-rate guard sets it).
constexpr float kPlayStep = 0.0334f;

// A gameplay scene of a mode, level 0, with its ball waiting on the shot point.
struct Court {
  GameWorld world;
  Shooter* shooter = nullptr;
  HUDListner* hud = nullptr;
  GameplayController* controller = nullptr;

  explicit Court(int mode) {
    Prefs::SetInt(PrefKeys::kLastSelectedMode, mode);
    Prefs::SetInt(PrefKeys::kLastSelectedLevel, 0);
    world.engine.SetFixedDeltaTime(kPlayStep);
    world.engine.LoadScene("GamePlay" + std::to_string(mode + 1));
    world.Frames(2);
    shooter = world.engine.FindFirstActive<Shooter>();
    hud = &HUDListner::Instance();
    controller = &GameplayController::Instance();
  }
  bool WaitForBall() {
    for (int i = 0; i < 180 && !BallWaiting(*shooter); ++i) world.Frames(1);
    return BallWaiting(*shooter);
  }
  glm::vec2 Ball() const {
    return glm::vec2(
        shooter->cameraForShooter->WorldToScreenPoint(shooter->objBall()->transform().position()));
  }
  // Taps a control where a player would; false when it cannot be pressed.
  bool Tap(const std::string& path) {
    const auto at = world.ui.PressPoint(path);
    if (!at) return false;
    world.gestures.Tap(*at);
    Settle();
    return true;
  }
  void TapAt(const glm::vec2& at) {
    world.gestures.Tap(at);
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 60 && world.gestures.busy(); ++i) world.Frames(1);
    world.Frames(2);
  }
  bool Shown(const std::string& path) {
    const engine::GameObject* object = world.engine.FindPath(path);
    return object && object->activeInHierarchy();
  }
};

// Something over the court, in a mode, and the panel it leaves shown.
struct CoverCase {
  const char* name;
  int mode;
  std::function<void(Court&)> bringUp;
  const char* shown;
};

void PrintTo(const CoverCase& c, std::ostream* os) {
  *os << c.name;
}

const CoverCase kCovers[] = {
    {"Pause", 0, [](Court& c) { ASSERT_TRUE(c.Tap("HUD/InGameUI/PauseButton")); },
     "HUD/PausePanel"},
    {"BallTappedThenPause", 2,
     [](Court& c) {
       // The ball pressed and let go unmoved waits for the next touch: the pause button's.
       c.TapAt(c.Ball());
       ASSERT_TRUE(c.Tap("HUD/InGameUI/PauseButton"));
     },
     "HUD/PausePanel"},
    {"ReviveOffer", 1,
     [](Court& c) {
       c.hud->Set_Shootcounter(c.hud->TotalChance);
       c.world.Run(3.2);
     },
     "HUD/RevivePanel"},
    {"CompletePanel", 1,
     [](Court& c) {
       c.hud->Set_goalcounter(c.hud->Totalgoal);
       c.world.Run(2.2);
     },
     "HUD/CompletePanel"},
    {"WonAndWaitingForTheCompletePanel", 3,
     [](Court& c) { c.hud->Set_goalcounter(c.hud->Totalgoal); }, "HUD/InGameUI"},
    {"RateUsThenLater", 0,
     [](Court& c) {
       c.hud->Set_goalcounter(c.hud->Totalgoal);
       c.world.Run(2.2);
       ASSERT_TRUE(c.Tap("HUD/CompletePanel/RateUs"));
       ASSERT_TRUE(c.Tap("HUD/RateUsPanel/Card/Close"));
     },
     "HUD/CompletePanel"},
    {"TimeUpFailPanel", 2,
     [](Court& c) {
       c.controller->LevelFail_Delay(2);  // as the level timer does at zero
       c.world.Run(2.2);
     },
     "HUD/FailPanel"},
    {"FinishTriggerFailPanel", 4, [](Court& c) { c.controller->LevelFinished(); }, "HUD/FailPanel"},
    {"MessagePopup", 3,
     [](Court& c) { c.world.engine.FindPath("HUD/MessagePopup")->SetActive(true); },
     "HUD/MessagePopup"},
    {"LoadingCover", 4,
     [](Court& c) { c.world.engine.FindPath("HUD/Loadingpanel")->SetActive(true); },
     "HUD/Loadingpanel"},
    {"FullScreenAd", 0,
     [](Court& c) {
       std::shared_ptr<engine::InterstitialAd> ad;
       engine::InterstitialAd::Load(
           c.world.ads, "unit", engine::AdRequest(),
           [&](std::shared_ptr<engine::InterstitialAd> loaded, const auto&) { ad = loaded; });
       c.world.Run(1.0);
       ASSERT_TRUE(ad);
       c.world.ads.HoldAds();
       ad->Show();
       c.world.Frames(2);
       ASSERT_TRUE(c.world.ads.showing());
     },
     "HUD"},
};

class Covered : public ::testing::TestWithParam<CoverCase> {};

}  // namespace

// A swipe that would score, made over whatever covers the court, shoots nothing: neither the
// press nor a ball pressed before it reaches the launcher.
TEST_P(Covered, TheCourtTakesNoShot) {
  const CoverCase c = GetParam();
  engine::Log::SetEcho(false);
  Court court(c.mode);
  ASSERT_NE(court.shooter, nullptr);
  ASSERT_TRUE(court.WaitForBall());
  const auto plan = PlanShot(*court.shooter, *court.shooter->cameraForShooter,
                             court.shooter->objBall()->transform().position(),
                             CourtNow(court.world.engine, GameWorld::kFrame));
  ASSERT_TRUE(plan) << "the level has a scoring shot";
  const GoalArea& goal = *court.world.engine.FindFirstActive<GoalArea>();
  c.bringUp(court);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(court.Shown(c.shown));
  court.world.gestures.Swipe(plan->press, plan->release, (plan->frames - 0.5) * GameWorld::kFrame);
  court.world.Run(4.0);
  EXPECT_EQ(court.shooter->shotcounter, 0) << "no ball was launched";
  EXPECT_EQ(goal.score(), 0);
}

INSTANTIATE_TEST_SUITE_P(Covers, Covered, ::testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither the panels' nor the popups' dropping of a press leaves the ball stuck: after the
// pause and a resume the waiting ball takes the planned swipe and scores.
TEST(CourtInput, APressDroppedForAButtonLeavesTheBallToBePressedAgain) {
  engine::Log::SetEcho(false);
  Court court(1);
  ASSERT_TRUE(court.WaitForBall());
  court.TapAt(court.Ball());
  ASSERT_TRUE(court.Tap("HUD/InGameUI/PauseButton"));
  ASSERT_TRUE(court.Tap("HUD/PausePanel/Card/Resume"));
  ASSERT_TRUE(court.WaitForBall());
  const auto plan = PlanShot(*court.shooter, *court.shooter->cameraForShooter,
                             court.shooter->objBall()->transform().position(),
                             CourtNow(court.world.engine, GameWorld::kFrame));
  ASSERT_TRUE(plan);
  court.world.gestures.Swipe(plan->press, plan->release, (plan->frames - 0.5) * GameWorld::kFrame);
  court.world.Run(3.0);
  EXPECT_EQ(court.shooter->shotcounter, 1);
  EXPECT_EQ(court.world.engine.FindFirstActive<GoalArea>()->score(), 1);
}
