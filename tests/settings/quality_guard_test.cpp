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
  QualitySettingsAdjuster& Spawn(const char* sceneType = "Gameplay", int slowSeconds = 1) {
    world.Spawn(std::string(R"({"include": ["gameplay/quality_guard.json"], "objects": [
      {"use": "QualityGuard", "with": {"slowSeconds": )") +
                std::to_string(slowSeconds) + R"(, "sceneType": ")" + sceneType + R"("}}]})");
    Note();
    return *world.engine.FindPath("QualityGuard")->GetComponent<QualitySettingsAdjuster>();
  }
  // The guard of another scene, or of a later run on the same store.
  QualitySettingsAdjuster& Respawn(const char* sceneType) {
    world.engine.Destroy(*world.engine.FindPath("QualityGuard"));
    world.Frames(1);
    return Spawn(sceneType);
  }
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

  QualitySettingsAdjuster& menu = Respawn("Mainmenu");
  EXPECT_EQ(last, (Size{1920, 1080}));
  Frames(100, 0.1f);
  EXPECT_EQ(last, (Size{1920, 1080})) << "the menu takes no step";
  EXPECT_FLOAT_EQ(menu.screenWidth, 1920);

  guard = &Respawn("Gameplay");
  EXPECT_EQ(last, (Size{1536, 864}));
  EXPECT_EQ(guard->counter, 1);
  Frames(25, 0.1f);
  // The step last applied once more, then on down the ladder from the native size.
  EXPECT_EQ(Prefs::GetInt("ScreenResolutionWidth"), 1344);
  EXPECT_EQ(guard->counter, 3);

  guard->QualityChange();
  Note();
  EXPECT_EQ(last, (Size{1920, 1080}));
  EXPECT_FALSE(Prefs::HasKey("ScreenResolutionWidth"));
  EXPECT_EQ(guard->counter, 0);
}

// A fast spell held for the guard's recovery time gives back one step, and another one the
// next; a middling spell in between starts the wait over. Back at the native size the saved
// reduction is gone, and a new slow spell walks down from the top again. The phases leave room
// for the measuring: a rate is an interval's mean over its frames, so it may lag up to two
// seconds behind a change of pace; the slow wait is 3 s here for the same reason.
TEST_F(QualityGuard, ASustainedRecoveryGivesTheStepsBackOneAtATime) {
  QualitySettingsAdjuster& guard = Spawn("Gameplay", 3);
  const float wait = guard.recoverSeconds;
  ASSERT_GE(wait, 10.0f) << "the shipped wait is a sustained one";
  // The dearest step back, 60 to 70 %, costs (0.7 / 0.6)^2 the pixels: the rate that earns it
  // must stay above the slow one once paid.
  ASSERT_GE(guard.recoverFrameRate, QualitySettingsAdjuster::kLowFrameRate * 1.37f);
  const float fast = 1.0f / 60, middling = 1.0f / 24, slow = 0.1f;
  const struct {
    const char* what;
    float dt;
    float seconds;
    Size shown;
    int counter;
    int savedWidth;  // -1: none saved
    int savedCounter;
  } phases[] = {
      {"seven slow seconds", slow, 7, {1536, 864}, 2, 1536, 1},
      {"fast, not yet long enough", fast, wait - 4, {1536, 864}, 2, 1536, 1},
      {"a middling spell", middling, 4, {1536, 864}, 2, 1536, 1},
      {"fast again, short of a full wait", fast, wait - 4, {1536, 864}, 2, 1536, 1},
      {"fast to a full wait", fast, 7, {1728, 972}, 1, 1728, 1},
      {"fast for another wait", fast, wait + 1, {1920, 1080}, 0, -1, -1},
      {"fast on at the top", fast, wait + 1, {1920, 1080}, 0, -1, -1},
      {"slow again", slow, 5.5f, {1728, 972}, 1, 1728, 1},
  };
  for (const auto& p : phases) {
    SCOPED_TRACE(p.what);
    Frames(static_cast<int>(p.seconds / p.dt + 0.5f), p.dt);
    EXPECT_EQ(last, p.shown);
    EXPECT_EQ(guard.counter, p.counter);
    EXPECT_EQ(Prefs::GetInt("ScreenResolutionWidth", -1), p.savedWidth);
    EXPECT_EQ(Prefs::GetInt("ScreenResolutionCounter", -1), p.savedCounter);
  }
  const std::vector<Size> walked = {
      {1728, 972}, {1536, 864}, {1728, 972}, {1920, 1080}, {1728, 972}};
  EXPECT_EQ(steps, walked) << "one step at a time, and nothing in between";
}

// The native size is the window's at every start, whatever an earlier run stored: a headless
// run's 540x960 does not shrink a larger window, and a reduced size saved then keeps its step
// on the new window. A resize moves the native size, and the picture in force, with it.
TEST_F(QualityGuard, TheNativeSizeIsTheWindowsAtEachStartAndFollowsAResize) {
  const struct {
    const char* sceneType;
    bool reducedBefore;  // an earlier run saved the 80 % step of its 540x960
    Size shown, resized;
  } cases[] = {
      {"Mainmenu", false, {1280, 720}, {1920, 1080}},
      {"Mainmenu", true, {1280, 720}, {1920, 1080}},
      {"Gameplay", false, {1280, 720}, {1920, 1080}},
      {"Gameplay", true, {1024, 576}, {1536, 864}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sceneType) + (c.reducedBefore ? ", reduced before" : ""));
    GameWorld w;
    Prefs::SetInt("GotOriginals", 1);
    Prefs::SetInt("OriginalResolutionWidth", 540);
    Prefs::SetInt("OriginalResolutionHeight", 960);
    if (c.reducedBefore) {
      Prefs::SetInt("ScreenResolutionWidth", 432);
      Prefs::SetInt("ScreenResolutionHeight", 768);
      Prefs::SetInt("ScreenResolutionCounter", 2);
    }
    w.screen.width = 1280;
    w.screen.height = 720;
    w.Spawn(std::string(R"({"include": ["gameplay/quality_guard.json"], "objects": [
      {"use": "QualityGuard", "with": {"sceneType": ")") +
            c.sceneType + R"("}}]})");
    auto frame = [&] {
      const glm::ivec2 f = w.resolution.FrameFor({w.screen.width, w.screen.height});
      return Size{f.x, f.y};
    };
    EXPECT_EQ(frame(), c.shown);
    EXPECT_EQ(Prefs::GetInt("OriginalResolutionWidth"), 1280);
    EXPECT_EQ(Prefs::GetInt("OriginalResolutionHeight"), 720);

    w.screen.width = 1920;
    w.screen.height = 1080;
    w.Frames(1);
    EXPECT_EQ(frame(), c.resized);
    EXPECT_EQ(Prefs::GetInt("OriginalResolutionWidth"), 1920);
    EXPECT_EQ(Prefs::GetInt("OriginalResolutionHeight"), 1080);
    // The saved step is kept, at the new size.
    EXPECT_EQ(Prefs::GetInt("ScreenResolutionWidth", -1), c.reducedBefore ? 1536 : -1);
    EXPECT_EQ(Prefs::GetInt("ScreenResolutionHeight", -1), c.reducedBefore ? 864 : -1);
    EXPECT_EQ(Prefs::GetInt("ScreenResolutionCounter", -1), c.reducedBefore ? 2 : -1);
  }
}

}  // namespace
