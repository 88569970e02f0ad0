/*
 * Checks how the engine swaps scenes: loads asked for inside and outside a frame, objects that
 * outlive a load, asynchronous loads, unknown scenes and builders that fail. The shared list holds
 * "Splash" at index 0 and "Menu" at index 1. Splash brings a Survivor, which later loads leave in
 * place, and a Recorder, which goes with its scene, so the journal shows the old scene's teardown
 * and the new scene's hooks in order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/recorder.h"
#include "platform/core/log.h"

using engine::Engine;
using engine::GameObject;
using engine::SceneList;
using Journal = std::vector<std::string>;

namespace {

class Survivor : public engine::Behaviour<Survivor> {
 public:
  int ticks = 0;
  // The object exempts itself from later loads in its own creation hook, so the builder need not
  // do it.
  void OnCreate() override { engine().DontDestroyOnLoad(gameObject()); }
  // Never ends by itself: it counts one tick when started and one more each time a frame resumes
  // it.
  engine::Routine Tick() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
};

SceneList Scenes(Journal& journal) {
  SceneList scenes;
  scenes.Add("Splash", [&journal](Engine& e) -> engine::Status {
    e.CreateObject("Keeper").AddComponent<Survivor>();
    e.CreateObject("SplashThing").AddComponent<Recorder>(journal, "splash");
    return {};
  });
  scenes.Add("Menu", [&journal](Engine& e) -> engine::Status {
    e.CreateObject("MenuThing").AddComponent<Recorder>(journal, "menu");
    return {};
  });
  return scenes;
}

// The journal comes before the engine because members are built in this order and destroyed in
// reverse, so it is there for as long as the builders and recorders that refer to it.
struct SceneFixture : ::testing::Test {
  Journal journal;
  Engine engine{Scenes(journal)};
};

}  // namespace

TEST_F(SceneFixture, ALoadDuringAFrameHappensAtItsEndAndReplacesTheScene) {
  engine.LoadScene(0);
  engine.Step(kFrame);
  class Loader : public engine::Behaviour<Loader> {
   public:
    void OnFrame() override { engine().LoadScene("Menu"); }
  };
  engine.FindPath("SplashThing")->AddComponent<Loader>();
  journal.clear();
  engine.Step(kFrame);  // the loader starts and asks; the load lands at the end of this frame
  EXPECT_EQ(engine.currentSceneName(), "Menu");
  EXPECT_EQ(engine.currentSceneIndex(), 1);
  // The old object is gone before the new one is created. There is no "menu:start", since the load
  // lands after this frame's start pass.
  EXPECT_EQ(journal, (Journal{"splash:disable", "splash:destroy", "menu:create", "menu:enable"}));
  EXPECT_EQ(engine.FindPath("SplashThing"), nullptr);
}

TEST_F(SceneFixture, SurvivorsKeepRunningTheirRoutinesAcrossLoads) {
  engine.LoadScene("Splash");
  auto* keeper = engine.FindFirstActive<Survivor>();
  ASSERT_NE(keeper, nullptr);
  keeper->StartRoutine(keeper->Tick());
  engine.Step(kFrame);
  engine.LoadScene("Menu");
  engine.Step(kFrame);
  // The same pointer shows that the component itself was carried over, not rebuilt or copied.
  ASSERT_EQ(engine.FindFirstActive<Survivor>(), keeper);
  // StartRoutine runs the routine to its first wait at once, and each of the two steps resumes it
  // once, the second one after the load: 1 + 1 + 1 = 3.
  EXPECT_EQ(keeper->ticks, 3);
}

TEST_F(SceneFixture, AnUnknownSceneWritesAnErrorAndChangesNothing) {
  engine::Log::Capture capture;
  engine.LoadScene("Splash");
  engine.LoadScene("Nowhere");
  EXPECT_EQ(engine.LoadSceneAsync("Nowhere"), nullptr);
  // The list has only indexes 0 and 1. With the two unknown names above, this makes three refused
  // requests and three error lines.
  engine.LoadScene(7);
  engine.Step(kFrame);
  EXPECT_EQ(engine.currentSceneName(), "Splash");
  EXPECT_NE(engine.FindPath("SplashThing"), nullptr);
  EXPECT_EQ(capture.lines().size(), 3u);
  EXPECT_TRUE(capture.Contains("Scene \"Nowhere\" is not in the scene list; nothing loaded"));
}

TEST_F(SceneFixture, AsyncLoadWaitsForActivationThenCompletesInALaterFrame) {
  engine.LoadScene("Splash");
  auto op = engine.LoadSceneAsync("Menu");
  ASSERT_NE(op, nullptr);
  // While activation is held back, progress stops at 0.9 and Splash stays current, however many
  // frames pass.
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(engine.currentSceneName(), "Splash");
  op->allowSceneActivation = true;
  // One step after permission is enough for the scene to change and the operation to report that
  // it is done.
  engine.Step(kFrame);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine.currentSceneName(), "Menu");
  EXPECT_NE(engine.FindPath("MenuThing"), nullptr);
}

TEST(FailedBuild, LeavesNoObjectOfItsSceneRunsNoHookAndWritesOneErrorLine) {
  // A builder can give up by returning an error or by throwing; both must end in the same state
  // and the same form of error line.
  const struct {
    const char* how;
    std::function<engine::Status()> fail;
    const char* line;
  } cases[] = {
      {"an error", [] { return engine::Status(engine::Fail("no court data")); },
       "Scene Broken not loaded: no court data"},
      {"an exception", []() -> engine::Status { throw std::runtime_error("mesh missing"); },
       "Scene Broken not loaded: mesh missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Journal journal;
    SceneList scenes = Scenes(journal);
    // Fails only after creating its objects, so that there is something to undo. The captured
    // journal and case both outlive the engine made in this pass of the loop.
    scenes.Add("Broken", [&journal, &c](Engine& e) -> engine::Status {
      GameObject& root = e.CreateObject("BrokenRoot");
      root.AddComponent<Recorder>(journal, "root");
      e.CreateObject("BrokenChild", &root).AddComponent<Recorder>(journal, "child");
      // Under an object that outlives the load, and copied from a template of the scene.
      e.CreateObject("UnderKeeper", e.FindPath("Keeper")).AddComponent<Recorder>(journal, "kept");
      GameObject& pattern = e.CreateTemplate("Pattern");
      pattern.AddComponent<Recorder>(journal, "pattern");
      e.Instantiate(pattern);
      // Destruction asked for during the build, still waiting when the build fails.
      e.Destroy(e.CreateObject("Scrap"));
      return c.fail();
    });
    Engine engine(std::move(scenes));
    engine.LoadScene("Splash");
    engine.Step(kFrame);
    journal.clear();

    engine::Log::Capture capture;
    engine.LoadScene("Broken");
    engine.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"splash:disable", "splash:destroy"}))
        << "the old scene went; nothing of the broken one heard a hook";
    // Goes through the engine's object list instead of asking for single names, so a leftover with
    // an unexpected path shows up too.
    std::vector<std::string> left;
    for (const auto& o : engine.objects()) left.push_back(o->Path());
    EXPECT_EQ(left, (std::vector<std::string>{"Keeper"}));
    EXPECT_EQ(engine.FindPath("Keeper")->childCount(), 0u);
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{c.line}));
    // The old scene is not brought back after a failed build, so there is no current scene: the
    // name is empty and the index -1.
    EXPECT_EQ(engine.currentSceneName(), "");
    EXPECT_EQ(engine.currentSceneIndex(), -1);

    engine.LoadScene("Menu");
    EXPECT_EQ(engine.currentSceneName(), "Menu");
    EXPECT_EQ(journal.back(), "menu:enable") << "the next load goes as usual";
  }
}

TEST(SceneBuild, WhatABuilderPutsUnderASurvivorIsActivatedWithTheScene) {
  Journal journal;
  SceneList scenes = Scenes(journal);
  scenes.Add("Extra", [&journal](Engine& e) -> engine::Status {
    // Keeper came with Splash and is already active, so Badge is not a root object of the new
    // scene; its hooks must still run when that scene is activated.
    e.CreateObject("Badge", e.FindPath("Keeper")).AddComponent<Recorder>(journal, "badge");
    return {};
  });
  Engine engine(std::move(scenes));
  engine.LoadScene("Splash");
  journal.clear();
  engine.LoadScene("Extra");
  EXPECT_EQ(journal, (Journal{"splash:disable", "splash:destroy", "badge:create", "badge:enable"}));
  engine.Step(kFrame);
  EXPECT_EQ(journal.back(), "badge:start");
}
