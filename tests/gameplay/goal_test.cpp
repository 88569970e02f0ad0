/*
 * Checks what follows when a ball enters the hoop: score, HUD text, haptic pulse, net, pop-up
 * word, sound and confetti, along with the rim's colliders. Some tests hand a collider straight to
 * OnTriggerEnter, which isolates the reaction from physics; others drop a ball with a Rigidbody
 * through a spawned hoop, so the simulation has to raise the trigger itself. The selected mode
 * travels through Prefs, so it is stored before the goal or the scene load that depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "global/pref_keys.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/particle_system.h"
#include "shooting/goal_area.h"
#include "shooting/goal_celebration.h"
#include "shooting/goal_hoop.h"
#include "shooting/net_swish.h"
#include "shooting/shot_ball.h"
#include "support/game_world.h"
#include "ui/goal_pop.h"
#include "ui/hud_listner.h"

using engine::Prefs;

TEST(GoalHoopRim, IsTwelveSpheresInARingStartingAtZeroDegrees) {
  GameWorld world;
  engine::GameObject& hoop = world.engine.CreateObject("Hoop");
  hoop.AddComponent<GoalHoop>();
  world.Frames(1);
  const auto spheres = hoop.GetComponents<engine::SphereCollider>();
  ASSERT_EQ(spheres.size(), 12u);
  // Angles run from +z towards +x around the ring's center, 30° apart. Sphere 0 sits at z = 1.109
  // + 1.046 = 2.155, and sphere 1 at x = 0.088 + 1.046 * 0.5 = 0.611.
  const glm::vec3 expected[] = {{0.088f, 2.874f, 2.155f},
                                {0.611f, 2.874f, 2.015f},
                                {0.088f + 1.046f * -0.5f, 2.874f, 1.109f + 1.046f * 0.8660254f}};
  EXPECT_LT(glm::distance(spheres[0]->center, expected[0]), 1e-4f);
  // Looser than its neighbours because the expected z is rounded: 1.109 + 1.046 * 0.8660254 is
  // about 2.01485, which is 0.00015 short of 2.015 and would fail at 1e-4.
  EXPECT_LT(glm::distance(spheres[1]->center, expected[1]), 1e-3f);
  EXPECT_LT(glm::distance(spheres[11]->center, expected[2]), 1e-4f) << "the last one at 330°";
  for (const auto* s : spheres) {
    EXPECT_FLOAT_EQ(s->radius, 0.042f);
    EXPECT_FALSE(s->isTrigger);
    EXPECT_NEAR(glm::distance(s->center, GoalHoop::RingCenter()), 1.046f, 1e-4f);
  }
}

namespace {

// A HUD and a bare GoalArea with no hoop around it. The target of 5 set here is where the "1/5"
// labels come from when no level is spawned. The pointers refer to objects made in world, so they
// must not be used beyond it.
struct Goals : ::testing::Test {
  GameWorld world;
  GoalArea* area = nullptr;
  HUDListner* hud = nullptr;

  void SetUp() override {
    hud = &world.SpawnHud();
    hud->Totalgoal = 5;
    engine::GameObject& goal = world.engine.CreateObject("Goal");
    area = &goal.AddComponent<GoalArea>();
    area->psStar = world.engine.CreateObject("Stars", &goal).AddComponent<engine::ParticleSystem>();
    world.Frames(1);
  }
  // A ball's collider, made by the launcher (with a marker) or not.
  engine::Component& Ball(bool marked) {
    // A new object on each call, so one case's marker cannot leak into the next. It has no
    // Rigidbody: the collider is only meant to be passed to OnTriggerEnter by hand.
    engine::GameObject& ball = world.engine.CreateObject("Ball");
    if (marked) ball.AddComponent<ShotBall>();
    return ball.AddComponent<engine::SphereCollider>();
  }
};

}  // namespace

TEST_F(Goals, OnlyLauncherBallsCountAndEveryModeReportsThem) {
  const struct {
    int mode;
    bool marked;
    int score;
    const char* shown;
    size_t pulses;
  } cases[] = {{1, true, 1, "1/5", 1},
               {1, false, 0, "0/0", 0},
               {0, true, 1, "1/5", 1},
               {3, true, 1, "1/5", 1},
               {0, false, 0, "0/0", 0}};
  Prefs::SetInt(PrefKeys::kVibration, 1);  // the player has vibration on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " marked " << c.marked);
    Prefs::SetInt(PrefKeys::kLastSelectedMode, c.mode);
    // All cases share one world, so whatever a goal changes is put back first. The label gets
    // "0/0" rather than "0/5" on purpose: a target of 5 could not produce it, so finding it
    // afterwards proves that an unmarked ball never reached the HUD.
    area->score(0);
    area->psStar->Stop();
    hud->textgoal->text = "0/0";
    world.haptics.Clear();
    area->OnTriggerEnter(Ball(c.marked));
    EXPECT_EQ(area->score(), c.score);
    EXPECT_EQ(area->psStar->isPlaying(), c.score > 0);
    EXPECT_EQ(hud->textgoal->text, c.shown);
    // Must stop the test on a mismatch, as the duration check below indexes the first pulse.
    ASSERT_EQ(world.haptics.pulses().size(), c.pulses);
    if (c.pulses) {
      EXPECT_FLOAT_EQ(world.haptics.pulses()[0].duration, 0.2f);
    }
  }
}

TEST_F(Goals, ABallDroppedThroughARealHoopCountsOnceAndAgainWhenItComesBack) {
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  // A level's object sits where its rim's center rests.
  const glm::vec3 rim{0, 3, 6};
  world.Spawn(R"({"include": ["gameplay/hoop.json"],
                  "objects": [{"use": "Level", "active": true, "position": [0, 3, 6],
                               "components": {"LevelHandler": {"TotalGoal": 5, "ShotChance": 9}}}]})");
  engine::GameObject& hoop = *world.engine.FindPath("Level/Hoop");
  world.Frames(2);
  // The fixture's own GoalArea is in the world too, so the search starts at the spawned hoop.
  auto* goal = hoop.GetComponentInChildren<GoalArea>();
  ASSERT_NE(goal, nullptr);
  const glm::vec3 center = hoop.transform().TransformPoint(GoalHoop::RingCenter());
  EXPECT_LT(glm::distance(center, rim), 1e-4f);

  engine::GameObject& ball = world.engine.CreateObject("Ball");
  ball.AddComponent<ShotBall>();
  ball.transform().localScale = glm::vec3(0.34f);
  ball.transform().localPosition = center + glm::vec3(0, 1.0f, 0);
  ball.AddComponent<engine::SphereCollider>();
  auto& body = ball.AddComponent<engine::Rigidbody>();
  world.Run(1.0);
  // The ball overlaps the trigger for more than an instant while falling, yet one pass may add
  // only one goal.
  EXPECT_EQ(goal->score(), 1);
  EXPECT_EQ(hud->textgoal->text, "1/5");
  // Thrown back up through the ring, it drops in again.
  ball.transform().SetPosition(center + glm::vec3(0, 1.0f, 0));
  // Moving the ball does not cancel the speed gained in the first fall. Zeroing it makes the
  // second drop start from rest like the first.
  body.SetVelocity(glm::vec3(0.0f));
  world.Run(1.0);
  EXPECT_EQ(goal->score(), 2);
}

// A goal pays off beyond the count: the net gives way, a word pops up over the court and fades,
// and the win's confetti starts at the rim.
TEST_F(Goals, AGoalSwishesTheNetAndPopsAWordThatFades) {
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  world.Spawn(R"({"include": ["gameplay/hoop.json"],
                  "objects": [{"use": "Level", "active": true, "position": [0, 3, 6],
                               "components": {"LevelHandler": {"TotalGoal": 5, "ShotChance": 9}}}]})");
  world.Frames(2);
  auto* net = world.engine.FindPath("Level/Hoop/Net")->GetComponent<NetSwish>();
  // The word's object is already active before a goal; it is hidden by an alpha of 0, not by
  // deactivation.
  auto* pop = world.engine.FindFirstActive<GoalPop>();
  ASSERT_TRUE(net && pop);
  const glm::vec3 rest = net->transform().localScale;
  EXPECT_EQ(pop->group->alpha, 0.0f) << "nothing shows before a goal";

  engine::GameObject& ball = world.engine.CreateObject("Ball");
  ball.AddComponent<ShotBall>();
  ball.transform().localScale = glm::vec3(0.34f);
  ball.transform().localPosition = {0, 4.0f, 6};
  ball.AddComponent<engine::SphereCollider>();
  ball.AddComponent<engine::Rigidbody>();
  // Both effects are brief and need not peak on the same frame, so each is latched when seen.
  // Checking only after the loop could find the net back at rest or the word already fading.
  bool stretched = false, shown = false;
  for (int i = 0; i < 60; ++i) {
    world.Frames(1);
    stretched = stretched || net->transform().localScale.y > rest.y * 1.1f;
    shown = shown || pop->group->alpha > 0.9f;
  }
  EXPECT_TRUE(stretched) << "the net gave way";
  EXPECT_TRUE(shown) << "the word popped up";
  EXPECT_FALSE(pop->label->text.empty());
  world.Run(1.5);
  // Compared exactly, not within a tolerance: a net that settled slightly off its rest scale would
  // fail.
  EXPECT_EQ(net->transform().localScale, rest) << "and hangs still again";
  EXPECT_EQ(pop->group->alpha, 0.0f) << "and the word has faded";
}

// Every goal is heard, in every mode, whatever the tally does with it; a ball the launcher did
// not shoot is not a goal and stays silent.
TEST(GoalSound, EveryGoalOfEveryModeSwishesOnceThroughTheSoundManager) {
  GameWorld world;
  world.SpawnSounds();
  world.Spawn(R"({"include": ["gameplay/hoop.json"],
                  "objects": [{"use": "Level", "active": true, "position": [0, 3, 6],
                               "components": {"LevelHandler": {"TotalGoal": 5, "ShotChance": 9}}}]})");
  world.Frames(2);
  auto* celebration = world.engine.FindPath("Level/Hoop/GoalArea")->GetComponent<GoalCelebration>();
  ASSERT_NE(celebration, nullptr);
  // Counts only one-shot plays of this clip, so music or other sounds in the record do not disturb
  // the result. It reads the record afresh on each call.
  auto swishes = [&] {
    const auto& ev = world.audio.events();
    return std::count_if(ev.begin(), ev.end(), [](const auto& e) {
      return e.kind == engine::SilentAudioDevice::Kind::OneShot && e.clip == "swish";
    });
  };
  const struct {
    int mode;
    bool marked;
    long swishes;
  } cases[] = {{0, true, 1}, {1, true, 1}, {2, true, 1}, {3, true, 1}, {4, true, 1}, {1, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " marked " << c.marked);
    Prefs::SetInt(PrefKeys::kLastSelectedMode, c.mode);
    // Drops the previous case's swish, so that the expected count is per goal and not a running
    // total.
    world.audio.ClearEvents();
    engine::GameObject& ball = world.engine.CreateObject("Ball");
    if (c.marked) ball.AddComponent<ShotBall>();
    // Calls the celebration directly, so neither physics nor GoalArea's tally has a part in the
    // result.
    celebration->OnTriggerEnter(ball.AddComponent<engine::SphereCollider>());
    EXPECT_EQ(swishes(), c.swishes);
  }
}

TEST(Victory, TheConfettiStartsAtTheRimOfTheLevelPlayed) {
  GameWorld world;
  // Mode and level have to be stored before the load, since the scene picks its level from them.
  // Mode 1 goes with GamePlay2, and level 7 counts from zero.
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  Prefs::SetInt(PrefKeys::kLastSelectedLevel, 7);
  world.engine.LoadScene("GamePlay2");
  world.Frames(2);
  const glm::vec3 rim =
      world.engine.FindFirstActive<GoalHoop>()->transform().TransformPoint(GoalHoop::RingCenter());
  engine::GameObject& victory = *world.engine.FindPath("VictoryParticle");
  // No frame runs between reading the rim and the checks below, so a hoop that moves could not
  // have drifted and the particles are still where the burst put them.
  victory.SetActive(true);
  EXPECT_LT(glm::distance(victory.transform().position(), rim + glm::vec3(0, 0.4f, 0)), 1e-4f);
  // Without this the loop below would pass on an empty burst.
  EXPECT_GT(victory.GetComponent<engine::ParticleSystem>()->particles().size(), 0u);
  for (const auto& p : victory.GetComponent<engine::ParticleSystem>()->particles())
    EXPECT_LT(glm::distance(p.position, rim), 1.0f) << "every piece starts at the hoop";
}
