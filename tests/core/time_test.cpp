/*
 * Checks the engine's game time and what depends on it: routines that wait, delayed and repeating
 * calls, physics steps and the time scale. The fixture gives each test a new engine with one Timed
 * component. A test starts a routine or a delayed call, moves time on with Step or Run, and reads
 * the component's counters. Time is handed to Step as frame lengths, so a simulated second need
 * not take a real one.
 */
#include <gtest/gtest.h>

#include "core/recorder.h"

using engine::Engine;
using engine::GameObject;

namespace {

// Counts delayed calls and routine progress; the routine waits `wait` seconds twice.
class Timed : public engine::Behaviour<Timed> {
 public:
  int calls = 0;
  int stage = 0;
  // Stays -1 until the first wait is over, then holds the game time of the frame that resumed the
  // routine.
  double resumedAt = -1;

  engine::Routine TwoWaits(double wait) {
    stage = 1;
    co_await engine::WaitSeconds{wait};
    stage = 2;
    resumedAt = engine().time().time;
    co_await engine::WaitSeconds{wait};
    stage = 3;
  }
  engine::Routine FrameByFrame() {
    for (;;) {
      ++stage;
      co_await engine::NextFrame{};
    }
  }
};

struct TimeFixture : ::testing::Test {
  Engine engine;
  // The order of these members matters: the object is created by the engine above it, and the
  // component is added to the object.
  GameObject& object = engine.CreateObject("timed");
  Timed& timed = object.AddComponent<Timed>();

  void Run(double seconds, float frame = kFrame) {
    // Rounds to the nearest whole number of frames: 0.25 s at 1/60 s gives 15. Without the 0.5, a
    // quotient just under 15 would be cut to 14.
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) engine.Step(frame);
  }
};

}  // namespace

TEST_F(TimeFixture, RoutineRunsToItsFirstWaitAtOnceAndResumesOnTheFirstFrameDue) {
  timed.StartRoutine(timed.TwoWaits(0.5));
  EXPECT_EQ(timed.stage, 1);
  Run(0.4);
  EXPECT_EQ(timed.stage, 1);
  Run(0.2);
  EXPECT_EQ(timed.stage, 2);
  EXPECT_GE(timed.resumedAt, 0.5 - 1e-6);
  // Waits are looked at once a frame, so the routine may resume up to one frame late; 1e-6 allows
  // for rounding in the summed time.
  EXPECT_LT(timed.resumedAt, 0.5 + kFrame + 1e-6);
  // The second wait began at about 0.5 s and is due near 1.0 s; this run takes the clock to 1.2 s.
  Run(0.6);
  EXPECT_EQ(timed.stage, 3);
}

TEST_F(TimeFixture, NextFrameResumesInTheNextFrame) {
  timed.StartRoutine(timed.FrameByFrame());
  EXPECT_EQ(timed.stage, 1);
  engine.Step(kFrame);
  EXPECT_EQ(timed.stage, 2);
  engine.Step(kFrame);
  EXPECT_EQ(timed.stage, 3);
}

TEST_F(TimeFixture, RoutinesStopOnDeactivationButNotOnDisable) {
  timed.StartRoutine(timed.FrameByFrame());
  timed.SetEnabled(false);
  engine.Step(kFrame);
  EXPECT_EQ(timed.stage, 2) << "a disabled component's routine goes on";
  timed.SetEnabled(true);
  object.SetActive(false);
  object.SetActive(true);
  engine.Step(kFrame);
  EXPECT_EQ(timed.stage, 2) << "deactivation stopped it for good";
}

TEST_F(TimeFixture, RoutinesCanBeStoppedExplicitlyAndNeverStartOnInactiveObjects) {
  const engine::RoutineId id = timed.StartRoutine(timed.FrameByFrame());
  timed.StopRoutine(id);
  engine.Step(kFrame);
  EXPECT_EQ(timed.stage, 1);

  object.SetActive(false);
  // The refused start returns an id that tests false, and the body does not even run to its first
  // wait, or stage would be 2.
  EXPECT_FALSE(timed.StartRoutine(timed.FrameByFrame()));
  EXPECT_EQ(timed.stage, 1);
}

TEST_F(TimeFixture, DelayedCallsFireOnInactiveObjectsRepeatAndCancelByName) {
  timed.Invoke("Once", 0.1f, [&] { timed.calls += 1; });
  timed.InvokeRepeating("Tick", 0.1f, 0.1f, [&] { timed.calls += 100; });
  object.SetActive(false);
  Run(0.25);
  // The single call adds 1, and the repeats at 0.1 s and 0.2 s add 100 each, so the sum tells
  // which calls ran.
  EXPECT_EQ(timed.calls, 201);
  EXPECT_TRUE(timed.IsInvoking("Tick"));
  EXPECT_FALSE(timed.IsInvoking("Once"));
  timed.CancelInvoke("Tick");
  Run(0.5);
  EXPECT_EQ(timed.calls, 201);

  timed.Invoke("A", 0.1f, [&] { ++timed.calls; });
  timed.Invoke("B", 0.1f, [&] { ++timed.calls; });
  // Without a name, the call drops both A and B.
  timed.CancelInvoke();
  Run(0.5);
  EXPECT_EQ(timed.calls, 201);
}

TEST_F(TimeFixture, TimeScaleZeroFreezesGameTimeWaitsDelayedCallsAndPhysicsSteps) {
  auto& rec = object.AddComponent<Recorder>();
  timed.Invoke("Later", 0.1f, [&] { ++timed.calls; });
  timed.StartRoutine(timed.TwoWaits(0.1));
  engine.Step(kFrame);
  const int stepsBefore = rec.physicsSteps;
  engine.SetTimeScale(0);
  Run(1.0);
  EXPECT_EQ(engine.time().deltaTime, 0.0f);
  // Unscaled time ignores the scale: one normal frame and then 1.0 s.
  EXPECT_NEAR(engine.time().unscaledTime, 1.0 + kFrame, 1e-3);
  EXPECT_EQ(timed.calls, 0);
  EXPECT_EQ(timed.stage, 1);
  EXPECT_EQ(rec.physicsSteps, stepsBefore);
  engine.SetTimeScale(1);
  // Takes game time from 1/60 s to about 0.217 s, enough for both waits of 0.1 s.
  Run(0.2);
  EXPECT_EQ(timed.calls, 1);
  EXPECT_EQ(timed.stage, 3);
}

TEST_F(TimeFixture, SlowMotionStretchesWaits) {
  engine.SetTimeScale(0.5f);
  timed.StartRoutine(timed.TwoWaits(0.5));
  // At half speed 0.9 s is 0.45 s of game time, short of the wait; the next run brings it to 0.55
  // s.
  Run(0.9);
  EXPECT_EQ(timed.stage, 1);
  Run(0.2);
  EXPECT_EQ(timed.stage, 2);
}

TEST_F(TimeFixture, PhysicsStepsFollowAccumulatedGameTime) {
  auto& rec = object.AddComponent<Recorder>();
  engine.Step(kFrame);  // start pass; physics hooks run only for started components
  const int before = rec.physicsSteps;
  Run(1.0);
  // The default step is 0.02 s: with 1/60 s left from the first frame, 1.0167 / 0.02 = 50.8, so 50
  // steps run.
  EXPECT_EQ(rec.physicsSteps - before, 50);
  // The first frame's 1/60 s is still in the accumulator: (1/60 + 1) / 0.01 = 101.7 steps.
  engine.SetFixedDeltaTime(0.01f);
  Run(1.0);
  // The 50 steps from before plus 101 whole steps of 0.01 s.
  EXPECT_EQ(rec.physicsSteps - before, 151);
}

TEST_F(TimeFixture, ATimeScaleChangeTakesEffectFromTheNextFrame) {
  class Slower : public engine::Behaviour<Slower> {
   public:
    void OnFrame() override { engine().SetTimeScale(0); }
  };
  object.AddComponent<Slower>();
  engine.Step(kFrame);
  // The scale became 0 during this frame, but the frame keeps the length it began with.
  EXPECT_FLOAT_EQ(engine.time().deltaTime, kFrame);
  engine.Step(kFrame);
  EXPECT_EQ(engine.time().deltaTime, 0.0f);
}
