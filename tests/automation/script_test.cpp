/*
 * Plays scripts through a whole engine and checks what a game would see of them. ScriptRunner
 * parses a text at Load and runs its commands when their time comes; PointerScript turns the
 * gesture commands into pointer states spread over frames; Frames() steps the engine and records
 * the pointer after each step. Other tests call the gestures directly, past the checks of Load,
 * and the note command records the order in which commands run.
 */
#include <gtest/gtest.h>

#include <cmath>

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

// Members are built in the order declared: engine and pointer have to come before the runner and
// gestures that are constructed from them.
struct ScriptFixture : ::testing::Test {
  Engine engine;
  ScriptRunner runner{engine};
  engine::Pointer pointer;
  engine::PointerScript gestures{engine, pointer};
  std::vector<std::string> ran;

  ScriptFixture() {
    // Systems are added in the order a command travels, from runner to gestures to pointer; the
    // tests expect a gesture at time 0 to show in the very first frame.
    engine.AddSystem(runner);
    engine.AddSystem(gestures);
    engine.AddSystem(pointer);
    gestures.RegisterCommands(runner);
    // The first function checks the arguments and the second does the work; a wrong count is thus
    // an error of Load, before anything runs.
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
  // The lines are out of time order on purpose: a has to run first, while b and c share a time and
  // keep their order in the text.
  ASSERT_TRUE(runner.Load("# comment\n\nat 0.5 note b\nat 0 note a\nat 0.5 note c\n", "s"));
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  // With the frame before, 31 frames make about 0.52 s, just past the commands at 0.5.
  Frames(30);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(runner.finished());
}

TEST_F(ScriptFixture, FaultyLinesAreRejectedByLineWithNothingKept) {
  // This makes 11 + 100000 = 100011 bytes; the error quotes the first 80, which are those 11 and
  // 69 sevens.
  const std::string longLine = std::string("at 1 tap 1 ").append(100'000, '7');
  // One character over the limit, 1 + 4096 = 4097, to show that comments are held to it too.
  const std::string longComment = std::string("#").append(ScriptRunner::kMaxLineLength, ' ');
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"at 1 note x\nat x note y\n", R"(s:2: bad time "x" in "at x note y")"},
      {"at 1 dance\n", R"(s:1: unknown command "dance" in "at 1 dance")"},
      {"note x\n", R"(s:1: expected "at SECONDS COMMAND ..." in "note x")"},
      {"at -1 note x\n", R"(s:1: bad time "-1" in "at -1 note x")"},
      {"at 1 swipe 1 2 3 4\n",
       R"(s:1: expected 5 argument(s), got 4 (usage: swipe X0 Y0 X1 Y1 SECONDS) in "at 1 swipe 1 2 3 4")"},
      {"at 1 tap 10 ten\n", R"(s:1: not a number: "ten" (usage: tap X Y) in "at 1 tap 10 ten")"},
      // Neither times nor arguments may be infinite or not a number.
      {"at nan note x\n", R"(s:1: bad time "nan" in "at nan note x")"},
      {"at inf note x\n", R"(s:1: bad time "inf" in "at inf note x")"},
      {"at 1 tap -infinity 0\n",
       R"(s:1: not a number: "-infinity" (usage: tap X Y) in "at 1 tap -infinity 0")"},
      {"at 1 swipe 0 0 1 1 nan\n",
       R"(s:1: not a number: "nan" (usage: swipe X0 Y0 X1 Y1 SECONDS) in "at 1 swipe 0 0 1 1 nan")"},
      // A gesture that never ended would hold back every later one.
      {"at 0 swipe 0 0 10 10 1e300\nat 1 tap 5 5\n",
       R"(s:1: duration "1e300" over 60 seconds (usage: swipe X0 Y0 X1 Y1 SECONDS) in "at 0 swipe 0 0 10 10 1e300")"},
      {"at 0 swipe 0 0 10 10 60.001\n",
       R"(s:1: duration "60.001" over 60 seconds (usage: swipe X0 Y0 X1 Y1 SECONDS) in "at 0 swipe 0 0 10 10 60.001")"},
      {"at 0 tap 1e39 0\n",
       R"(s:1: coordinate "1e39" beyond 100000 pixels (usage: tap X Y) in "at 0 tap 1e39 0")"},
      {"at 0 swipe 0 0 10 -100001 1\n",
       R"(s:1: coordinate "-100001" beyond 100000 pixels (usage: swipe X0 Y0 X1 Y1 SECONDS) in "at 0 swipe 0 0 10 -100001 1")"},
      // Errors quote a line in part, escaped, however long or binary it is.
      {"at 1 tap 1 \x01\x02\xff\n",
       R"(s:1: not a number: "\x01\x02\xff" (usage: tap X Y) in "at 1 tap 1 \x01\x02\xff")"},
      {"at 1 tap 1 2\n" + longLine + "\n",
       std::string("s:2: line longer than 4096 characters in \"at 1 tap 1 ").append(69, '7') +
           "\"... (100011 bytes)"},
      {longComment + "\n",
       std::string("s:1: line longer than 4096 characters in \"#").append(79, ' ') +
           "\"... (4097 bytes)"},
      {std::string(ScriptRunner::kMaxBytes + 1, '\n'), "s: larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    const engine::Status loaded = runner.Load(c.text, "s");
    if (loaded) {
      ADD_FAILURE() << "taken: " << c.text.substr(0, 80);
      continue;
    }
    EXPECT_EQ(loaded.error(), c.error);
  }
  // Two seconds of frames would run the valid "at 1 note x" ahead of the first case's bad line,
  // had Load kept it.
  Frames(120);
  EXPECT_TRUE(ran.empty());
}

TEST_F(ScriptFixture, LinesAndGesturesUpToTheirLimitsAreTaken) {
  // A comment line of exactly the longest length, then gestures at the limits of duration and
  // coordinates, then newlines as padding. The parts besides the padding add up to 4168 bytes, so
  // the whole ends 32 bytes under kMaxBytes.
  const std::string text =
      std::string("#").append(ScriptRunner::kMaxLineLength - 1, '-') +
      std::string("\nat 0 swipe -100000 0 100000 0 60\nat 0 tap 100000 -100000\n")
          .append(ScriptRunner::kMaxBytes - 4200, '\n') +
      "at 1 note end\n";
  ASSERT_LE(text.size(), ScriptRunner::kMaxBytes);
  ASSERT_TRUE(runner.Load(text, "s"));
  // The swipe goes down in frame 0 and up in frame 3600, the tap down in 3601 and up in 3602,
  // which makes 3603 frames.
  const std::vector<Seen> seen = Frames(60 * 60 + 3);
  EXPECT_TRUE(seen.front().down);
  EXPECT_EQ(seen.front().at, glm::vec2(-100000, 0));
  EXPECT_TRUE(seen[60 * 60].up) << "sixty seconds of frames after the down";
  EXPECT_EQ(seen[60 * 60].at, glm::vec2(100000, 0));
  EXPECT_TRUE(seen[60 * 60 + 1].down) << "the tap comes after the swipe";
  EXPECT_EQ(ran, (std::vector<std::string>{"end"}));
}

// Gestures go one at a time: a swipe asked for longer than the bound, or for no number of
// seconds at all, still ends, and what follows it still happens.
TEST_F(ScriptFixture, ASwipeEndsByItsBoundAndLetsTheNextGestureThrough) {
  // Called directly, since Load would refuse both durations; here the gestures have to bound them
  // on their own.
  gestures.Swipe({0, 0}, {10, 0}, 1e300);
  gestures.Swipe({0, 0}, {20, 0}, std::nan(""));
  gestures.Tap({5, 5});
  constexpr int kBound = 60 * 60;  // frames in 60 s
  // The first swipe takes frames 0 to 3600, the second 3601 and 3602, and the tap goes down in
  // 3603, the last frame recorded.
  const std::vector<Seen> seen = Frames(kBound + 4);
  EXPECT_TRUE(seen[kBound].up);
  EXPECT_EQ(seen[kBound].at, glm::vec2(10, 0));
  EXPECT_TRUE(seen[kBound + 1].down);
  EXPECT_TRUE(seen[kBound + 2].up) << "no duration is an instant swipe";
  EXPECT_EQ(seen[kBound + 2].at, glm::vec2(20, 0));
  EXPECT_TRUE(seen[kBound + 3].down);
  EXPECT_EQ(seen[kBound + 3].at, glm::vec2(5, 5));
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

// Down and up fall in separate frames, so a component that looks once a frame sees both.
TEST_F(ScriptFixture, ATapIsADownAndAnUpInTheNextFrame) {
  gestures.Tap({20, 30});
  const std::vector<Seen> seen = Frames(3);
  EXPECT_TRUE(seen[0].down && !seen[0].up);
  EXPECT_TRUE(seen[1].up && !seen[1].down);
  EXPECT_FALSE(seen[2].down || seen[2].up || seen[2].held);
}

// The path is looked up when the command runs: Load accepts the unknown button, and the error
// appears in the log once its time comes.
TEST_F(ScriptFixture, PressResolvesItsPathOrWritesAnError) {
  gestures.SetPressResolver([](std::string_view path) -> engine::Result<glm::vec2> {
    if (path == "Canvas/Play") return glm::vec2(270, 480);
    return engine::Fail("no such button");
  });
  engine::Log::Capture log;
  ASSERT_TRUE(runner.Load("at 0 press Canvas/Play\nat 0.5 press Canvas/Nope\n", "s"));
  EXPECT_EQ(Frames(1)[0].at, glm::vec2(270, 480));
  // That makes 41 frames, about 0.68 s, enough to reach the command at 0.5.
  Frames(40);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"press Canvas/Nope: no such button"}));
}
