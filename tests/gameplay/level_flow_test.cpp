#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/gameplay_controller.h"
#include "gameplay/level_handler.h"
#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "platform/render/particle_system.h"
#include "support/game_world.h"
#include "ui/hud_listner.h"

using engine::Prefs;

namespace {

// A level without a court: the controller, the HUD, the sound manager and one level handler.
struct LevelFlow : ::testing::Test {
  GameWorld world;
  GameplayController* controller = nullptr;
  HUDListner* hud = nullptr;
  engine::GameObject* victory = nullptr;
  engine::ParticleSystem* confetti = nullptr;

  void StartLevel(int goals, int shots, int mode = 1, int level = 0) {
    Prefs::SetInt(PrefKeys::kLastSelectedMode, mode);
    Prefs::SetInt(PrefKeys::kLastSelectedLevel, level);
    engine::Engine& e = world.engine;
    world.SpawnSounds();
    hud = &world.SpawnHud();
    // The effect as the gameplay scene has it: a burst each time the object is activated, here
    // long-lived so that bursts can be counted.
    victory = &e.CreateObject("VictoryParticle");
    confetti = &victory->AddComponent<engine::ParticleSystem>();
    confetti->playOnEnable = true;
    confetti->lifetime = 30;
    victory->SetActive(false);
    controller = &e.CreateObject("GameplayController").AddComponent<GameplayController>();
    controller->VictoryParticle = *victory;
    auto& handler = e.CreateObject("Level").AddComponent<LevelHandler>();
    handler.TotalGoal = goals;
    handler.ShotChance = shots;
    world.Frames(1);
    world.audio.ClearEvents();
    world.haptics.Clear();
  }
  bool CompleteShown() const { return hud->CompletePanel->activeSelf(); }
  bool FailShown() const { return hud->FailPanel->activeSelf(); }
  bool HudShown() const { return hud->inGameuiPanel->activeSelf(); }
  int Played(const std::string& clip) const {
    const auto& ev = world.audio.events();
    return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const auto& e) {
      return e.kind == engine::SilentAudioDevice::Kind::OneShot && e.clip == clip;
    }));
  }
};

}  // namespace

TEST_F(LevelFlow, TheHandlerSetsTheBoundsAndResetsTheCounters) {
  StartLevel(3, 5);
  EXPECT_EQ(hud->textgoal->text, "0/3");
  EXPECT_EQ(hud->textshot->text, "0/5");
  EXPECT_EQ(hud->levelText->text, "LEVEL 1");
  EXPECT_EQ(controller->Levelhandler()->TotalGoal, 3);
  EXPECT_FALSE(hud->TimeBar->activeSelf());
  hud->Set_goalcounter(2);
  EXPECT_EQ(hud->textgoal->text, "2/3");
}

TEST_F(LevelFlow, TheLevelLabelCountsFromOne) {
  StartLevel(3, 5, 1, 49);
  EXPECT_EQ(hud->levelText->text, "LEVEL 50");
}

TEST_F(LevelFlow, AGoalTargetOfZeroCompletesTwoSecondsAfterTheStart) {
  StartLevel(0, 5);
  EXPECT_TRUE(victory->activeSelf());
  world.Run(1.9);
  EXPECT_FALSE(CompleteShown());
  world.Run(0.2);
  EXPECT_TRUE(CompleteShown());
  EXPECT_TRUE(controller->LevelComplete());
}

TEST_F(LevelFlow, AShotLimitOfZeroFailsAtOnceAndShowsThePanelThreeSecondsLater) {
  StartLevel(3, 0);
  // The start itself hid the HUD, buzzed and played the fail jingle; StartLevel cleared the
  // records, so check what stayed.
  EXPECT_FALSE(HudShown());
  EXPECT_TRUE(controller->IsFinish());
  world.Run(2.8);
  EXPECT_FALSE(FailShown());
  world.Run(0.3);
  EXPECT_TRUE(FailShown());
  EXPECT_TRUE(controller->LevelFail());
}

TEST_F(LevelFlow, TheLastShotStartsTheFailSequenceAtOnce) {
  Prefs::SetInt(PrefKeys::kVibration, 1);  // the player has vibration on
  StartLevel(3, 2);
  controller->IsRevived(true);  // the level's one revive spent: its end is the fail panel
  hud->Set_Shootcounter(1);
  EXPECT_EQ(Played("fail"), 0);
  hud->Set_Shootcounter(2);
  EXPECT_EQ(Played("fail"), 1);
  ASSERT_EQ(world.haptics.pulses().size(), 1u);
  EXPECT_FLOAT_EQ(world.haptics.pulses()[0].duration, 0.8f);
  EXPECT_EQ(world.haptics.pulses()[0].amplitude, 1.0f);
  EXPECT_FALSE(HudShown());
  world.Run(3.1);
  EXPECT_TRUE(FailShown());
}

TEST_F(LevelFlow, GoalsBeyondTheTargetReplayTheVictoryButShowOnePanel) {
  engine::Log::Capture log;
  StartLevel(1, 5);
  hud->Set_goalcounter(1);
  const size_t burst = static_cast<size_t>(confetti->burstCount);
  EXPECT_EQ(confetti->particles().size(), burst);
  world.Run(0.5);
  hud->Set_goalcounter(2);
  EXPECT_EQ(Played("complete"), 2);
  EXPECT_EQ(confetti->particles().size(), 2 * burst) << "the second goal bursts again";
  world.Run(2.5);
  EXPECT_TRUE(CompleteShown());
  EXPECT_EQ(log.Count("LevelCompleteHandling"), 2u) << "the second run finds the result decided";
}

TEST_F(LevelFlow, AFinishTriggerEndsTheLevelAsLostAtOnce) {
  Prefs::SetInt(PrefKeys::kVibration, 1);  // so that a pulse would show
  StartLevel(3, 5);
  hud->setstatus_FadeEffect(true);
  controller->LevelFinished();
  EXPECT_TRUE(FailShown());
  EXPECT_FALSE(HudShown());
  EXPECT_TRUE(controller->IsFinish());
  world.Run(2.1);
  EXPECT_FALSE(hud->Fadeimage->activeSelf());
  // A later fail changes nothing: no jingle, no pulse.
  controller->LevelFail_Delay(3);
  EXPECT_EQ(Played("fail"), 0);
  EXPECT_TRUE(world.haptics.pulses().empty());
}

// The level number indexes the level list, so a list that lost or doubled an entry would play
// another level's object: such data is refused when the scene is read, as are bounds no level
// could have.
TEST(LevelData, AListThatWouldShiftLevelsAndImpossibleBoundsAreRefused) {
  auto levels = [](int count, bool doubled) {
    std::string list, children;
    for (int n = 1; n <= count; ++n) {
      list += std::string(n > 1 ? ", " : "") + "\"./L" + std::to_string(doubled && n == 2 ? 1 : n) +
              "\"";
      children += std::string(n > 1 ? ", " : "") + "{\"name\": \"L" + std::to_string(n) + "\"}";
    }
    return R"({"objects": [{"name": "Levels", "components": {"LevelsManager": {"Levels": [)" +
           list + "]}}, \"children\": [" + children + "]}]}";
  };
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {levels(49, false), "LevelsManager: Levels holds 49 objects; a mode has 50 levels"},
      {levels(50, true), "LevelsManager: Levels lists Levels/L1 as level 0 and level 1"},
      {R"({"objects": [{"name": "L", "components": {"LevelHandler": {"ShotChance": -3}}}]})",
       "L: LevelHandler.ShotChance: expected 0 to 100, found the number -3"},
      {R"({"objects": [{"name": "L", "components": {"LevelHandler": {"TotalGoal": 100000}}}]})",
       "L: LevelHandler.TotalGoal: expected 0 to 100, found the number 100000"},
      {R"({"objects": [{"name": "H", "components": {"HoopMotion": {"period": -1}}}]})",
       "H: HoopMotion.period: expected 0 to 600, found the number -1"},
      {R"({"objects": [{"name": "T", "components": {"TimeManager": {"LevelTime": [30, 1e9]}}}]})",
       "T: TimeManager: LevelTime of level 1 is not a number of seconds up to an hour"},
  };
  for (const auto& c : cases) {
    GameWorld world;
    const engine::Status built = world.TrySpawn(c.text);
    ASSERT_FALSE(built) << c.error;
    EXPECT_NE(built.error().find(c.error), std::string::npos) << built.error();
    EXPECT_TRUE(world.engine.objects().empty()) << c.error;
  }
  GameWorld world;
  EXPECT_TRUE(world.TrySpawn(levels(50, false))) << "fifty distinct levels are a sound list";
}
