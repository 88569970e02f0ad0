#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/fill_bar.h"
#include "support/game_world.h"
#include "ui/game_manager.h"
#include "ui/screen_loader.h"

using engine::Prefs;

TEST(SceneFlow, EachSavedModeLoadsItsGameplayScene) {
  const struct {
    std::optional<int> mode;  // none: never saved
    const char* scene;
  } cases[] = {{std::nullopt, "GamePlay1"},
               {0, "GamePlay1"},
               {-1, "GamePlay1"},
               {1, "GamePlay2"},
               {2, "GamePlay3"},
               {3, "GamePlay4"},
               {4, "GamePlay5"},
               {5, "GamePlay1"},
               {99, "GamePlay1"}};
  TestStore store;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode ? *c.mode : -1000);
    Prefs::DeleteKey(PrefKeys::kLastSelectedMode);
    if (c.mode) Prefs::SetInt(PrefKeys::kLastSelectedMode, *c.mode);
    EXPECT_EQ(GameManager::Get_CurrentModeScenename(), c.scene);
  }
}

// A timed load waits in game time: it stands still while the time scale is 0, and it outlives
// the scene that asked for it.
TEST(SceneFlow, ATimedLoadWaitsOutTheTimeScaleOfZero) {
  GameWorld world;
  engine::Log::Capture log;
  world.engine.LoadScene("Loading");
  world.Frames(1);
  world.engine.SetTimeScale(0);
  world.Frames(1);
  GameManager::Instance().Load_Scene("MainMenu", 2);
  EXPECT_EQ(log.Count("Loading Scene"), 1u) << "written at the request";
  world.Run(10);
  EXPECT_EQ(world.engine.currentSceneName(), "Loading");
  world.engine.SetTimeScale(1);
  world.Run(1.9);
  EXPECT_EQ(world.engine.currentSceneName(), "Loading");
  world.Run(0.2);
  EXPECT_EQ(world.engine.currentSceneName(), "MainMenu");
}

// A timed load asked for before the player moved on to another scene is dropped: it would take
// them back, and cut off the loading screen's own load, whose cover would stay up for good.
TEST(SceneFlow, ATimedLoadIsDroppedOnceAnotherSceneHasBeenLoaded) {
  GameWorld world;
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  world.engine.LoadScene("MainMenu");
  world.Frames(1);
  // The privacy prompt answered in the menu reloads the menu ten seconds later.
  GameManager::Instance().Load_Scene("MainMenu", 10);
  world.Run(2);
  world.engine.LoadScene("Loading");
  world.Run(15);
  EXPECT_EQ(world.engine.currentSceneName(), "GamePlay2");
  EXPECT_EQ(world.engine.FindPath("LoadingScreen"), nullptr) << "the loading cover is gone";
}

namespace {

// The loading scene with mode 1 saved, watched frame by frame.
struct LoadingScreen : ::testing::Test {
  GameWorld world;
  ScreenLoader* loader = nullptr;

  void Start() {
    Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
    world.engine.LoadScene("Loading");
    engine::GameObject* screen = world.engine.FindPath("LoadingScreen");
    ASSERT_NE(screen, nullptr);
    loader = screen->GetComponent<ScreenLoader>();
    ASSERT_NE(loader, nullptr);
  }
  float Alpha() const { return loader->canvasGroup->alpha; }
  float Fill() const { return loader->Fillbar->fillAmount(); }
  bool ScreenGone() const { return world.engine.FindPath("LoadingScreen") == nullptr; }
};

}  // namespace

// A 1 s fade in, then 1 / (30 × 0.01) = 3.33 s of bar however soon the scene is ready, then the
// gameplay scene under a 1 s fade out, then nothing of the loading screen. At time scale 0 all
// of it stands still.
TEST_F(LoadingScreen, FadesInFillsForThreeAndAThirdSecondsAndFadesOutOverTheGame) {
  const struct {
    const char* name;
    double pauseAt;  // run time at which the time scale goes to 0
    double pauseFor;
  } cases[] = {{"running", 0, 0}, {"paused in the fade", 0.5, 10}, {"paused in the bar", 2, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    double t = 0;
    bool paused = false;
    // Runs to `at` on the timeline without the pause, standing still on the way if it passes
    // the pause.
    auto until = [&](double at) {
      if (!paused && c.pauseFor > 0 && at > c.pauseAt) {
        world.Run(c.pauseAt - t);
        t = c.pauseAt;
        paused = true;
        const float alpha = Alpha(), fill = Fill();
        world.engine.SetTimeScale(0);
        world.Run(c.pauseFor);
        EXPECT_EQ(Alpha(), alpha);
        EXPECT_EQ(Fill(), fill);
        EXPECT_EQ(world.engine.currentSceneName(), "Loading");
        world.engine.SetTimeScale(1);
      }
      world.Run(at - t);
      t = at;
    };
    until(0.5);
    EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
    EXPECT_EQ(Fill(), 0.0f) << "the bar waits for the fade";
    until(2.5);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_NEAR(Fill(), 0.45f, 0.03f);
    until(4.25);
    EXPECT_EQ(world.engine.currentSceneName(), "Loading") << "the scene waits for the bar";
    EXPECT_LT(Fill(), 1.0f);
    until(4.6);
    EXPECT_EQ(world.engine.currentSceneName(), "GamePlay2");
    ASSERT_FALSE(ScreenGone()) << "the screen outlives the load";
    EXPECT_GT(Alpha(), 0.6f);
    EXPECT_LT(Alpha(), 0.95f);
    until(5.2);
    EXPECT_FALSE(ScreenGone());
    until(5.6);
    EXPECT_TRUE(ScreenGone());
  }
}

// The menu's loading bar fills by a step a frame, not a second; it keeps what it gathered, so a
// second showing is full at once.
TEST(AnimatedLoading, FillsByAStepAFrameAndASecondShowingIsFullAtOnce) {
  GameWorld world;
  world.Spawn(R"({"objects": [{"name": "Bar", "active": false, "components": {
    "FillBar": {"fill": 0.5}, "AnimatedLoading": {"slider": ".", "Increval": 0.3}}}]})");
  engine::GameObject& bar = *world.engine.FindPath("Bar");
  const engine::FillBar& fill = *bar.GetComponent<engine::FillBar>();
  bar.SetActive(true);
  EXPECT_EQ(fill.fillAmount(), 0.0f) << "each showing starts empty";
  std::vector<float> seen;
  for (int frame = 0; frame < 5; ++frame) {
    world.Frames(1);
    seen.push_back(fill.fillAmount());
  }
  EXPECT_FLOAT_EQ(seen[0], 0.3f);
  EXPECT_FLOAT_EQ(seen[1], 0.6f);
  EXPECT_FLOAT_EQ(seen[2], 0.9f);
  EXPECT_EQ(seen[3], 1.0f);
  EXPECT_EQ(seen[4], 1.0f) << "it stopped once full";
  bar.SetActive(false);
  EXPECT_EQ(fill.fillAmount(), 0.0f);
  bar.SetActive(true);
  world.Frames(1);
  EXPECT_EQ(fill.fillAmount(), 1.0f);
}
