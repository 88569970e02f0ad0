/*
 * Runs the quality guard in a game world at chosen frame times and checks how it lowers the
 * resolution, saves its step and resumes it. The fixture samples the resolution after the spawn
 * and after each frame, recording each change with the counter saved at that moment. The guard's
 * state passes between scenes through Prefs, so the last test can destroy one guard and see the
 * next take over.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/store/prefs.h"
#include "settings/quality_settings_adjuster.h"
#include "support/game_world.h"

using engine::Prefs;

namespace {

struct Size {
  int w, h;
  bool operator==(const Size&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Size& s) {
  return out << s.w << "x" << s.h;
}

// A gameplay scene's guard on a 1920x1080 screen, its frames at a chosen rate.
struct QualityGuard : ::testing::Test {
  GameWorld world;
  std::vector<Size> steps;    // each resolution the guard set, in order
  std::vector<int> counters;  // the saved counter after each step
  Size last{0, 0};

  void SetUp() override {
    world.screen.width = 1920;
    world.screen.height = 1080;
  }
  QualitySettingsAdjuster& Spawn(const char* sceneType = "Gameplay") {
    world.Spawn(std::string(R"({"include": ["gameplay/quality_guard.json"], "objects": [
      {"use": "QualityGuard", "with": {"slowSeconds": 1, "sceneType": ")") +
                sceneType + R"("}}]})");
    Note();
    return *world.engine.FindPath("QualityGuard")->GetComponent<QualitySettingsAdjuster>();
  }
  // Full screen is written as 0x0, the starting value of last, so a guard that has set nothing
  // records no step. Setting the same size again is not recorded either.
  void Note() {
    const engine::RenderResolution& r = world.resolution;
    const Size now = r.fullScreen() ? Size{0, 0} : Size{r.width(), r.height()};
    if (now == last) return;
    last = now;
    steps.push_back(now);
    counters.push_back(Prefs::GetInt("ScreenResolutionCounter", -1));
  }
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
      world.Step(dt);
      Note();
    }
  }
};

TEST_F(QualityGuard, ASlowGameWalksTheLadderOnceAndThenStays) {
  const QualitySettingsAdjuster& guard = Spawn();
  EXPECT_TRUE(world.resolution.fullScreen());
  Frames(400, 0.1f);  // 40 s at 10 frames per second
  // Each rung is taken from the native size, not from the rung before: 90, 80, 70 and 60 percent
  // of 1920x1080.
  const std::vector<Size> ladder = {{1728, 972}, {1536, 864}, {1344, 756}, {1152, 648}};
  EXPECT_EQ(steps, ladder);
  // From the second step on the saved counter trails the live one by one, so it ends at 3 while
  // the guard stands at 4.
  EXPECT_EQ(counters, (std::vector<int>{1, 1, 2, 3}));
  EXPECT_EQ(guard.counter, 4);
  EXPECT_EQ(Prefs::GetInt("ScreenResolutionWidth"), 1152);
  EXPECT_EQ(Prefs::GetInt("ScreenResolutionHeight"), 648);
  EXPECT_EQ(Prefs::GetInt("OriginalResolutionWidth"), 1920);
  EXPECT_EQ(Prefs::GetInt("GotOriginals"), 1);
  EXPECT_FLOAT_EQ(world.engine.time().fixedDeltaTime, 0.0334f);
}

TEST_F(QualityGuard, OnlyARateBelowTwentyTakesSteps) {
  const struct {
    float dt;
    size_t steps;
  } cases[] = {{1.0f / 60, 0}, {0.045f, 0}, {0.055f, 4}, {0.2f, 4}};
  // 0.045 s is about 22 frames per second and 0.055 s about 18, one on each side of the limit.
  for (const auto& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.dt));
    GameWorld w;
    w.screen.width = 1920;
    w.screen.height = 1080;
    w.Spawn(R"({"include": ["gameplay/quality_guard.json"], "objects": [
      {"use": "QualityGuard", "with": {"slowSeconds": 1}}]})");
    // Dividing by the frame time gives every row about 30 simulated seconds, such as 150 frames of
    // 0.2 s.
    for (int i = 0; i < static_cast<int>(30 / c.dt); ++i) w.Step(c.dt);
    const auto& guard = *w.engine.FindPath("QualityGuard")->GetComponent<QualitySettingsAdjuster>();
    EXPECT_EQ(static_cast<size_t>(guard.counter), c.steps);
  }
}

TEST_F(QualityGuard, APausedGameTakesNoStep) {
  Spawn();
  Frames(6, 0.1f);  // 0.6 s of the second the guard waits for
  world.engine.SetTimeScale(0);
  Frames(600, 0.1f);
  EXPECT_TRUE(steps.empty()) << "stepped while paused";
  world.engine.SetTimeScale(1);
  // 0.6 s before the pause and 0.6 s after it pass the 1 s wait together, but neither does alone.
  // The pause must therefore hold the time gathered, not clear it.
  Frames(6, 0.1f);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps.back(), (Size{1728, 972}));
}

TEST_F(QualityGuard, ALaterGameplaySceneResumesTheSavedStepAndTheMenuShowsTheNativeSize) {
  QualitySettingsAdjuster* guard = &Spawn();
  Frames(25, 0.1f);  // two steps: 1728x972, then 1536x864 saved with counter 1
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(guard->counter, 2);

  // Another run on another window size: the native size is read back, not measured again.
  world.screen.width = 540;
  world.screen.height = 960;
  auto respawn = [&](const char* type) -> QualitySettingsAdjuster& {
    // The old guard goes and a frame passes before the next spawn, because Spawn finds the new one
    // by the same path.
    world.engine.Destroy(*world.engine.FindPath("QualityGuard"));
    world.Frames(1);
    return Spawn(type);
  };
  QualitySettingsAdjuster& menu = respawn("Mainmenu");
  EXPECT_EQ(last, (Size{1920, 1080}));
  Frames(100, 0.1f);
  EXPECT_EQ(last, (Size{1920, 1080})) << "the menu takes no step";
  EXPECT_FLOAT_EQ(menu.screenWidth, 1920);

  guard = &respawn("Gameplay");
  EXPECT_EQ(last, (Size{1536, 864}));
  EXPECT_EQ(guard->counter, 1);
  // Resuming at 1 repeats 1536x864, which takes the counter to 2, then steps to 1344x756 and 3.
  Frames(25, 0.1f);
  // The step last applied once more, then on down the ladder from the native size.
  EXPECT_EQ(Prefs::GetInt("ScreenResolutionWidth"), 1344);
  EXPECT_EQ(guard->counter, 3);

  guard->QualityChange();
  // No frame has run since the change, so the new size must be sampled by hand.
  Note();
  EXPECT_EQ(last, (Size{1920, 1080}));
  EXPECT_FALSE(Prefs::HasKey("ScreenResolutionWidth"));
  EXPECT_EQ(guard->counter, 0);
}

}  // namespace
