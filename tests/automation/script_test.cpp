#include <gtest/gtest.h>

#include "platform/automation/pointer_script.h"
#include "platform/automation/script_runner.h"
#include "platform/core/log.h"

using engine::Engine;
using engine::ScriptRunner;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The frame-by-frame view of the pointer the game gets, as a component would read it.
struct Seen {
  bool down, up, held;
  glm::vec2 at;
};

struct ScriptFixture : ::testing::Test {
  Engine engine;
  ScriptRunner runner{engine};
  engine::Pointer pointer;
  engine::PointerScript gestures{engine, pointer};
  std::vector<std::string> ran;

  ScriptFixture() {
    engine.AddSystem(runner);
    engine.AddSystem(gestures);
    engine.AddSystem(pointer);
    gestures.RegisterCommands(runner);
    runner.Register({"note", "note WORD",
                     [](const ScriptRunner::Args& a) { return engine::ExpectCount(a, 1); },
                     [this](const ScriptRunner::Args& a) { ran.push_back(a[0]); }});
  }
  std::vector<Seen> Frames(int count) {
    std::vector<Seen> seen;
    for (int i = 0; i < count; ++i) {
      engine.Step(kFrame);
      seen.push_back({pointer.wentDown(), pointer.released(), pointer.held(), pointer.position()});
    }
    return seen;
  }
};

}  // namespace

TEST_F(ScriptFixture, CommandsRunInTimeOrderAtTheirRunTime) {
  ASSERT_TRUE(runner.Load("# comment\n\nat 0.5 note b\nat 0 note a\nat 0.5 note c\n", "s"));
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  Frames(30);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(runner.finished());
}

TEST_F(ScriptFixture, FaultyLinesAreRejectedByLineWithNothingKept) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"at 1 note x\nat x note y\n", "s:2: bad time \"x\" in \"at x note y\""},
      {"at 1 dance\n", "s:1: unknown command \"dance\" in \"at 1 dance\""},
      {"note x\n", "s:1: expected \"at SECONDS COMMAND ...\" in \"note x\""},
      {"at -1 note x\n", "s:1: bad time \"-1\" in \"at -1 note x\""},
      {"at 1 swipe 1 2 3 4\n",
       "s:1: expected 5 argument(s), got 4 (usage: swipe X0 Y0 X1 Y1 SECONDS) in \"at 1 swipe 1 2 "
       "3 "
       "4\""},
      {"at 1 tap 10 ten\n", "s:1: not a number: ten (usage: tap X Y) in \"at 1 tap 10 ten\""},
  };
  for (const auto& c : cases) {
    const engine::Status loaded = runner.Load(c.text, "s");
    ASSERT_FALSE(loaded) << c.text;
    EXPECT_EQ(loaded.error(), c.error);
  }
  Frames(120);
  EXPECT_TRUE(ran.empty());
}

TEST_F(ScriptFixture, ASwipeIsADownMovesOverItsDurationAndAnUp) {
  ASSERT_TRUE(runner.Load("at 0 swipe 100 100 100 400 0.1\n", "s"));
  const std::vector<Seen> seen = Frames(10);
  EXPECT_TRUE(seen[0].down);
  EXPECT_EQ(seen[0].at, glm::vec2(100, 100));
  // 0.1 s is six frames: moves in frames 2 to 6, the up in frame 7.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(seen[i].down || seen[i].up) << i;
    EXPECT_TRUE(seen[i].held);
    EXPECT_GT(seen[i].at.y, seen[i - 1].at.y) << i;
  }
  EXPECT_TRUE(seen[6].up);
  EXPECT_EQ(seen[6].at, glm::vec2(100, 400));
  EXPECT_FALSE(seen[7].up) << "released is true for one frame only";
  EXPECT_EQ(seen[9].at, glm::vec2(100, 400)) << "the position keeps its last value";
}

TEST_F(ScriptFixture, ATapIsADownAndAnUpInTheNextFrame) {
  gestures.Tap({20, 30});
  const std::vector<Seen> seen = Frames(3);
  EXPECT_TRUE(seen[0].down && !seen[0].up);
  EXPECT_TRUE(seen[1].up && !seen[1].down);
  EXPECT_FALSE(seen[2].down || seen[2].up || seen[2].held);
}

TEST_F(ScriptFixture, PressResolvesItsPathOrWritesAnError) {
  gestures.SetPressResolver([](std::string_view path) -> engine::Result<glm::vec2> {
    if (path == "Canvas/Play") return glm::vec2(270, 480);
    return engine::Fail("no such button");
  });
  engine::Log::Capture log;
  ASSERT_TRUE(runner.Load("at 0 press Canvas/Play\nat 0.5 press Canvas/Nope\n", "s"));
  EXPECT_EQ(Frames(1)[0].at, glm::vec2(270, 480));
  Frames(40);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"press Canvas/Nope: no such button"}));
}
