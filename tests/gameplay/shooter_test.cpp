/*
 * Drives the launcher through simulated pointer input and checks the balls, the shot count and the
 * HUD text that result. The first test checks the swipe-time-to-speed curve on a bare object; the
 * others share a fixture that builds a small world, waits until a ball lies ready, then feeds
 * presses, moves and releases one frame at a time. A test must wait for the ready state before it
 * asks for the ball's screen position, because the launcher holds no ball right after a launch.
 */
#include "shooting/shooter.h"

#include <gtest/gtest.h>

#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "shooting/ball_cleanup.h"
#include "shooting/shot_ball.h"
#include "support/game_world.h"
#include "ui/hud_listner.h"

using engine::Prefs;
using State = Shooter::ShotState;

// The speed is 12 up to 0.2 s and 3 from 0.55 s on, with a straight line between. At 0.375 s, half
// of the 0.35 s span has passed, so 12 - 0.5 * 9 = 7.5; at 0.3 s it is 12 - (0.1 / 0.35) * 9 =
// 9.428571.
TEST(ShotSpeed, FallsLinearlyFromTheQuickestToTheSlowestSwipe) {
  Shooter shooter;
  const std::pair<float, float> cases[] = {{0.0f, 12}, {0.1f, 12}, {0.2f, 12},       {0.375f, 7.5f},
                                           {0.55f, 3}, {1.0f, 3},  {0.3f, 9.428571f}};
  for (auto [elapsed, speed] : cases)
    EXPECT_NEAR(shooter.SpeedFor(elapsed), speed, 1e-4) << elapsed;
}

namespace {

// The launcher on a bare floor, with the HUD it reports to.
struct Launcher : ::testing::Test {
  GameWorld world;
  Shooter* shooter = nullptr;
  HUDListner* hud = nullptr;
  // Capturing begins with the fixture, so lines written during SetUp are recorded too.
  engine::Log::Capture log;

  void SetUp() override {
    Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
    world.Spawn(R"({"include": ["gameplay/launcher.json"], "objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "scale": [40, 1, 40],
       "components": {"BoxCollider": {"material": {"bounciness": 0.3}}}},
      {"use": "Launcher"}]})");
    shooter = world.engine.FindPath("Launcher")->GetComponent<Shooter>();
    hud = &world.SpawnHud();
    // With both totals at 10, the HUD text after the first shot is expected to read "1/10".
    hud->TotalChance = 10;
    hud->Totalgoal = 10;
  }
  // Steps frame by frame and returns at the first ready frame, so a test continues as early as it
  // can; false means the simulated time ran out. At least one frame runs even if the launcher is
  // ready already.
  bool WaitForReady(double seconds = 3.0) {
    for (int i = 0; i < seconds / GameWorld::kFrame; ++i) {
      world.Frames(1);
      if (shooter->state() == State::Ready) return true;
    }
    return false;
  }
  // Needs a held ball: objBall() is null after a launch, so tests take this point before the
  // release and reuse it.
  glm::vec2 BallOnScreen() const {
    return glm::vec2(
        shooter->cameraForShooter->WorldToScreenPoint(shooter->objBall()->transform().position()));
  }
  // Each pointer helper feeds one event and runs exactly one frame, so a test can count swipe time
  // in calls.
  void Down(glm::vec2 at) {
    world.pointer.FeedDown(at);
    world.Frames(1);
  }
  void Move(glm::vec2 to) {
    world.pointer.FeedMove(to);
    world.Frames(1);
  }
  void Up(glm::vec2 at) {
    world.pointer.FeedUp(at);
    world.Frames(1);
  }
};

}  // namespace

TEST_F(Launcher, ABallRollsOntoTheShotPointAndWaitsThereStill) {
  ASSERT_TRUE(WaitForReady());
  const glm::vec3 spot = shooter->shotPoint->transform().position();
  EXPECT_LT(glm::distance(shooter->objBall()->transform().position(), spot), 1e-3f);
  // A further second shows that the ball neither drifts nor leaves the ready state by itself.
  world.Run(1.0);
  EXPECT_LT(glm::distance(shooter->objBall()->transform().position(), spot), 1e-3f);
  EXPECT_EQ(shooter->state(), State::Ready);
}

TEST_F(Launcher, PressSwipeReleaseLaunchesAtTheSwipesSpeedAndCountsTheShot) {
  ASSERT_TRUE(WaitForReady());
  const glm::vec2 ball = BallOnScreen();
  // Kept before the release, since the launcher no longer gives access to the ball afterwards.
  engine::GameObject* launched = shooter->objBall();
  Down(ball);
  EXPECT_TRUE(launched->GetComponent<ShotBall>()->isActive());
  EXPECT_EQ(shooter->state(), State::Ready) << "a press alone starts nothing";
  // Eighteen moves climb from 25 to 450 above the ball, and the release comes at 500.
  for (int i = 1; i <= 18; ++i) Move(ball + glm::vec2(0, 25.0f * i));
  EXPECT_EQ(shooter->state(), State::DirectionAndPower);
  Up(ball + glm::vec2(0, 500));
  // The swipe ran from the first move to the release: 18 frames.
  EXPECT_NEAR(shooter->shotPower(), shooter->SpeedFor(18 * GameWorld::kFrame), 1e-3);
  EXPECT_EQ(shooter->state(), State::Charging);
  EXPECT_EQ(shooter->objBall(), nullptr) << "the launcher forgets the launched ball";
  EXPECT_TRUE(log.Contains("Shot"));
  EXPECT_EQ(shooter->shotcounter, 1);
  EXPECT_EQ(hud->textshot->text, "1/10");
  const glm::vec3 v = launched->GetComponent<engine::Rigidbody>()->velocity();
  EXPECT_GT(v.z, 0) << "toward the hoop";
  EXPECT_GT(v.y, 0) << "and upward";
  EXPECT_TRUE(WaitForReady()) << "a new ball rolls in";
}

TEST_F(Launcher, AReleaseWithoutMovingKeepsThePressUntilThePointerIsElsewhere) {
  ASSERT_TRUE(WaitForReady());
  const glm::vec2 ball = BallOnScreen();
  // Press and release at the same point give no direction, so no swipe begins, yet the press stays
  // stored for the next touch.
  Down(ball);
  Up(ball);
  world.Frames(5);
  EXPECT_EQ(shooter->state(), State::Ready);
  EXPECT_FALSE(log.Contains("Shot"));
  // The next touch elsewhere begins the swipe; releasing it launches toward it.
  Down(ball + glm::vec2(0, 300));
  EXPECT_EQ(shooter->state(), State::DirectionAndPower);
  world.Frames(10);
  Up(ball + glm::vec2(0, 300));
  EXPECT_TRUE(log.Contains("Shot"));
}

TEST_F(Launcher, PressesThatMissTheBallOrHitAPressedOneAreIgnored) {
  ASSERT_TRUE(WaitForReady());
  // This point lies off the ball, so the press must not activate it.
  Down({20, 900});
  Up({20, 900});
  EXPECT_FALSE(shooter->objBall()->GetComponent<ShotBall>()->isActive());
  const glm::vec2 ball = BallOnScreen();
  Down(ball);
  Up(ball);
  Down(ball);  // pressed already: the stored press stays
  EXPECT_EQ(shooter->state(), State::Ready);
}

TEST_F(Launcher, AnOverlongSwipeRemovesTheBallWithoutCountingAShot) {
  ASSERT_TRUE(WaitForReady());
  const glm::vec2 ball = BallOnScreen();
  // The Ref turns false once the object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> held(shooter->objBall());
  Down(ball);
  Move(ball + glm::vec2(0, 40));
  // Just over the swipe limit; a swipe of 4.9 s in a later test still launches, so the two tests
  // enclose the limit from both sides.
  world.Run(5.1);
  EXPECT_FALSE(held) << "the held ball is gone";
  EXPECT_EQ(shooter->state(), State::Charging);
  EXPECT_EQ(shooter->shotcounter, 0);
  EXPECT_TRUE(WaitForReady());
}

TEST_F(Launcher, AReleaseAfterTheBallWentAwayLaunchesNothing) {
  ASSERT_TRUE(WaitForReady());
  const glm::vec2 ball = BallOnScreen();
  Down(ball);
  Move(ball + glm::vec2(0, 40));
  // The ball goes in the middle of a swipe, and the frame after it lets the launcher run without
  // one before the release arrives.
  world.engine.Destroy(*shooter->objBall());
  world.Frames(1);
  Up(ball + glm::vec2(0, 300));
  EXPECT_EQ(shooter->state(), State::Charging);
  EXPECT_FALSE(log.Contains("Shot"));
}

TEST_F(Launcher, ShotsAreCountedInEveryMode) {
  for (const int mode : {0, 1, 4}) {
    SCOPED_TRACE(mode);
    Prefs::SetInt(PrefKeys::kLastSelectedMode, mode);
    // The counter carries on from mode to mode in the same world, so each round compares with its
    // own start: the texts run "1/10", "2/10", "3/10".
    const int before = shooter->shotcounter;
    ASSERT_TRUE(WaitForReady());
    const glm::vec2 ball = BallOnScreen();
    Down(ball);
    Move(ball + glm::vec2(0, 100));
    Up(ball + glm::vec2(0, 400));
    EXPECT_EQ(shooter->shotcounter, before + 1);
    EXPECT_EQ(hud->textshot->text, std::to_string(before + 1) + "/10") << "the HUD hears it";
  }
}

TEST_F(Launcher, AHeldBallWaitsForItsSwipeHoweverLongThePressLasted) {
  // The swipe time counts from the first move, so neither a press held still nor a swipe
  // under the launcher's timeout may lose the ball, however long the two add up to.
  const struct {
    double stillSeconds;
    double swipeSeconds;
  } cases[] = {{7.0, 0.1}, {2.0, 4.5}, {0.1, 4.9}};
  int shots = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "still " << c.stillSeconds << " swipe " << c.swipeSeconds);
    ASSERT_TRUE(WaitForReady());
    const glm::vec2 ball = BallOnScreen();
    engine::Ref<engine::GameObject> held(shooter->objBall());
    Down(ball);
    world.Run(c.stillSeconds);
    Move(ball + glm::vec2(0, 40));
    world.Run(c.swipeSeconds);
    // Must stop the test here if the ball is gone, because the lines below dereference it.
    ASSERT_TRUE(held) << "the launcher still holds it";
    Up(ball + glm::vec2(0, 400));
    EXPECT_EQ(shooter->shotcounter, ++shots);
    EXPECT_GT(held->GetComponent<engine::Rigidbody>()->velocity().z, 0) << "launched";
  }
}

TEST_F(Launcher, ALaunchedBallIsClearedAwayItsTimeAfterTheLaunch) {
  ASSERT_TRUE(WaitForReady());
  const glm::vec2 ball = BallOnScreen();
  engine::Ref<engine::GameObject> launched(shooter->objBall());
  // Set on this ball before its launch; one second keeps the run short.
  launched->GetComponent<BallCleanup>()->secondsAfterLaunch = 1.0f;
  Down(ball);
  world.Run(2.0);  // the press alone starts no clock
  Move(ball + glm::vec2(0, 40));
  Up(ball + glm::vec2(0, 400));
  ASSERT_EQ(shooter->shotcounter, 1);
  // 0.9 s is still inside the one second, and the next 0.2 s bring the total to about 1.1 s, past
  // it.
  world.Run(0.9);
  EXPECT_TRUE(launched);
  world.Run(0.2);
  EXPECT_FALSE(launched);
}

TEST_F(Launcher, ABallBelowTheWorldGoesAtOnceEvenWhileHeld) {
  ASSERT_TRUE(WaitForReady());
  engine::Ref<engine::GameObject> held(shooter->objBall());
  Down(BallOnScreen());
  // One unit under the ball's own limit, so the test follows that limit if it changes.
  held->transform().SetPosition({0, held->GetComponent<BallCleanup>()->lowestY - 1, 0});
  world.Frames(1);
  EXPECT_FALSE(held);
}
