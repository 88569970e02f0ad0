#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "gameplay/level_screen_world.h"
#include "shooting/goal_area.h"
#include "shooting/shot_ball.h"
#include "ui/level_complete_listner.h"

namespace {

struct PulseKind {
  const char* name;
  float duration;  // seconds, of every pulse of its kind
  std::function<void(LevelScreenWorld&)> cause;
};

const PulseKind kGoal{"Goal", 0.2f, [](LevelScreenWorld& w) {
                        engine::GameObject& goal = w.world.engine.CreateObject("Goal");
                        auto& area = goal.AddComponent<GoalArea>();
                        engine::GameObject& ball = w.world.engine.CreateObject("Ball");
                        area.OnTriggerEnter(ball.AddComponent<ShotBall>());
                      }};
const PulseKind kFail{"Fail", 0.8f, [](LevelScreenWorld& w) { w.controller->LevelFail_Delay(3); }};
// The complete panel counts its coins up from a second after it shows, a pulse a step.
const PulseKind kCountUp{"CountUp", 0.01f, [](LevelScreenWorld& w) {
                           w.controller->LevelCompleteHandling();
                           w.world.Run(5);
                         }};

struct VibrationCase {
  const char* name;
  std::optional<int> saved;  // "Vibration", or unset
  bool buzzes;
  const PulseKind* kind;
};

void PrintTo(const VibrationCase& c, std::ostream* os) {
  *os << c.name << " " << c.kind->name;
}

class Vibration : public LevelScreenWorld, public ::testing::WithParamInterface<VibrationCase> {};

}  // namespace

// The settings' toggle decides every pulse of the game: switched off (or never set, which the
// panel shows as off) nothing buzzes; on, each kind buzzes with its own duration.
TEST_P(Vibration, PulsesPlayOnlyWhileTheToggleIsOn) {
  const VibrationCase& c = GetParam();
  if (c.saved) engine::Prefs::SetInt(PrefKeys::kVibration, *c.saved);
  StartLevel(1, 0);
  world.haptics.Clear();
  c.kind->cause(*this);
  if (!c.buzzes) {
    EXPECT_TRUE(world.haptics.pulses().empty());
    return;
  }
  ASSERT_FALSE(world.haptics.pulses().empty());
  for (const auto& pulse : world.haptics.pulses()) {
    EXPECT_FLOAT_EQ(pulse.duration, c.kind->duration);
    EXPECT_EQ(pulse.fallback, engine::Haptics::Preset::LightImpact);
  }
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, Vibration,
                         ::testing::Values(VibrationCase{"On", 1, true, &kGoal},
                                           VibrationCase{"On", 1, true, &kFail},
                                           VibrationCase{"On", 1, true, &kCountUp},
                                           VibrationCase{"Off", 0, false, &kGoal},
                                           VibrationCase{"Off", 0, false, &kFail},
                                           VibrationCase{"Off", 0, false, &kCountUp},
                                           VibrationCase{"Unset", std::nullopt, false, &kGoal},
                                           VibrationCase{"Unset", std::nullopt, false, &kFail},
                                           VibrationCase{"Unset", std::nullopt, false, &kCountUp}),
                         [](const auto& info) {
                           return std::string(info.param.name) + info.param.kind->name;
                         });
