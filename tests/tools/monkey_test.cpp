#include "tools/monkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/sdk/interstitial_ad.h"
#include "platform/ui/button.h"
#include "support/game_world.h"
#include "tools/stuck_screen_watch.h"
#include "tools/visible_controls.h"

namespace {

// A canvas with one button of each kind a player cannot press, and one they can: Open. Greyed
// is not interactable, Under lies beneath an image, Away is off the screen, Hidden inactive.
constexpr const char* kControls = R"({"include": ["ui_kit.json"], "objects": [
  {"use": "Canvas", "children": [
    {"use": "Button", "name": "Open",
     "with": {"place": {"centered": [0, 500], "size": [400, 160]}, "label": "OPEN"}},
    {"use": "Button", "name": "Greyed",
     "with": {"place": {"centered": [0, 200], "size": [400, 160]}, "label": "GREYED"},
     "components": {"Button": {"interactable": false}}},
    {"use": "Button", "name": "Under",
     "with": {"place": {"centered": [0, -100], "size": [400, 160]}, "label": "UNDER"}},
    {"use": "Image", "name": "Cover",
     "with": {"place": {"centered": [0, -100], "size": [600, 300]}}},
    {"use": "Button", "name": "Away",
     "with": {"place": {"centered": [1500, 0], "size": [400, 160]}, "label": "AWAY"}},
    {"use": "Button", "name": "Hidden", "active": false,
     "with": {"place": {"centered": [0, -500], "size": [400, 160]}, "label": "HIDDEN"}}]}]})";

// The same canvas without Open: nothing a player could press.
std::string WithoutOpen() {
  std::string text = kControls;
  const size_t from = text.find(R"({"use": "Button", "name": "Open")");
  const size_t to = text.find(R"({"use": "Button", "name": "Greyed")");
  return text.erase(from, to - from);
}

std::vector<std::string> ErrorTexts(const engine::Log::Capture& log) {
  std::vector<std::string> errors;
  for (const engine::Log::Line& line : log.lines())
    if (line.level == engine::Log::Level::Error) errors.push_back(line.text);
  return errors;
}

// The run time a monkey line was written at ("Monkey at 12.34 s in ...").
double TimeOf(const std::string& line) {
  return std::stod(line.substr(std::string("Monkey at ").size()));
}

}  // namespace

TEST(StuckScreenWatch, ReportsOnceWhenAStretchWithoutControlsReachesItsLimit) {
  struct Stretch {
    double seconds;
    bool counts;
    bool control;
  };
  const struct {
    const char* name;
    std::vector<Stretch> stretches;
    std::vector<double> reportsAt;  // seconds since the start
  } cases[] = {
      {"nothing to press", {{40, true, false}}, {20}},
      {"always something", {{40, true, true}}, {}},
      {"a control ends the stretch", {{15, true, false}, {1, true, true}, {25, true, false}}, {36}},
      {"time that does not count neither adds nor ends",
       {{15, true, false}, {30, false, false}, {10, true, false}},
       {50}},
      {"a control while not counting is not seen",
       {{15, true, false}, {30, false, true}, {10, true, false}},
       {50}},
      {"just short", {{19.9, true, false}, {1, true, true}, {19.9, true, false}}, {}},
      {"again after a control", {{25, true, false}, {1, true, true}, {25, true, false}}, {20, 46}},
  };
  constexpr double kFrame = 1.0 / 60;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StuckScreenWatch watch;
    std::vector<double> reports;
    double now = 0;
    for (const Stretch& s : c.stretches) {
      const int frames = static_cast<int>(s.seconds / kFrame + 0.5);
      for (int i = 0; i < frames; ++i) {
        now += kFrame;
        if (watch.Frame(kFrame, s.counts, s.control)) reports.push_back(now);
      }
    }
    ASSERT_EQ(reports.size(), c.reportsAt.size());
    for (size_t i = 0; i < reports.size(); ++i) EXPECT_NEAR(reports[i], c.reportsAt[i], 1e-6);
  }
}

TEST(VisibleControls, AreTheControlsAPlayerCouldPressNow) {
  GameWorld world;
  world.Spawn(kControls);
  world.Frames(1);
  const std::vector<VisibleControl> controls = VisibleControls(world.engine, world.ui);
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_EQ(controls[0].path, "Canvas/Open");
  EXPECT_EQ(controls[0].object, world.engine.FindPath("Canvas/Open"));
  EXPECT_FALSE(controls[0].slider);
  // Canvas units at 0.5 pixels each, from a center at (270, 480 + 250).
  EXPECT_EQ(controls[0].box.min, glm::vec2(170, 690));
  EXPECT_EQ(controls[0].box.max, glm::vec2(370, 770));
  EXPECT_TRUE(AnyVisibleControl(world.engine, world.ui));

  world.engine.FindPath("Canvas/Open")->SetActive(false);
  world.engine.FindPath("Canvas/Hidden")->SetActive(true);
  const std::vector<VisibleControl> after = VisibleControls(world.engine, world.ui);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].path, "Canvas/Hidden");

  world.engine.FindPath("Canvas/Hidden")->SetActive(false);
  EXPECT_TRUE(VisibleControls(world.engine, world.ui).empty());
  EXPECT_FALSE(AnyVisibleControl(world.engine, world.ui));
}

// Through the pointer, as a player: presses land on the one control that takes them, and each
// press the monkey reports is a click there.
TEST(Monkey, PressesOnlyWhatAPlayerCouldPressAndReportsEachPress) {
  for (const uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    engine::Log::Capture log;
    GameWorld world;
    world.Spawn(kControls);
    int clicks = 0, wrong = 0;
    for (const char* name : {"Open", "Greyed", "Under", "Away", "Hidden"}) {
      auto* button =
          world.engine.FindPath(std::string("Canvas/") + name)->GetComponent<engine::Button>();
      ASSERT_TRUE(button);
      button->AddListener([&, open = std::string(name) == "Open"] { ++(open ? clicks : wrong); });
    }
    Monkey monkey(world.engine, seed);
    world.Run(120);
    int pressLines = 0, tapLines = 0;
    for (const std::string& text : log.texts()) {
      if (text.find(": tap (") != std::string::npos) ++tapLines;
      if (text.find(": press ") == std::string::npos) continue;
      ++pressLines;
      EXPECT_NE(text.find(": press Canvas/Open at ("), std::string::npos) << text;
    }
    EXPECT_GT(pressLines, 10);
    // A tap anywhere may land on Open too.
    EXPECT_GE(clicks, pressLines);
    EXPECT_LE(clicks, pressLines + tapLines);
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(monkey.actions(), pressLines + tapLines);
    EXPECT_TRUE(ErrorTexts(log).empty());
  }
}

// The quit confirmation's Yes, covering most of the screen, is never pressed nor tapped by
// chance: a long run must not end halfway. The button beside it is pressed.
TEST(Monkey, NeverEndsTheRunThroughQuitsYes) {
  engine::Log::Capture log;
  GameWorld world;
  world.Spawn(R"({"include": ["ui_kit.json"], "objects": [
    {"use": "Canvas", "children": [{"name": "QuitPanel", "children": [
      {"use": "Button", "name": "Yes",
       "with": {"place": {"centered": [0, 100], "size": [1000, 1500]}, "label": "YES"}},
      {"use": "Button", "name": "No",
       "with": {"place": {"centered": [0, -850], "size": [400, 120]}, "label": "NO"}}]}]}]})");
  int yes = 0, no = 0;
  world.engine.FindPath("Canvas/QuitPanel/Yes")->GetComponent<engine::Button>()->AddListener([&] {
    ++yes;
  });
  world.engine.FindPath("Canvas/QuitPanel/No")->GetComponent<engine::Button>()->AddListener([&] {
    ++no;
  });
  Monkey monkey(world.engine, 5);
  world.Run(300);
  EXPECT_EQ(yes, 0);
  EXPECT_GT(no, 5);
  const std::vector<std::string> texts = log.texts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
    return text.find(": press Canvas/QuitPanel/No") != std::string::npos;
  }));
}

TEST(Monkey, ReportsAScreenWithNothingToPressForTwentySecondsOnce) {
  engine::Log::Capture log;
  GameWorld world;
  world.Spawn(WithoutOpen());
  Monkey monkey(world.engine, 7);
  world.Run(15);
  EXPECT_TRUE(ErrorTexts(log).empty());
  // A control for a moment ends the stretch: the twenty seconds start again once it goes.
  engine::GameObject* hidden = world.engine.FindPath("Canvas/Hidden");
  hidden->SetActive(true);
  world.Run(1);
  hidden->SetActive(false);
  world.Run(50);
  const std::vector<std::string> errors = ErrorTexts(log);
  ASSERT_EQ(errors.size(), 1u) << "one line for one stretch";
  EXPECT_NEAR(TimeOf(errors[0]), 36, 0.05) << errors[0];
  EXPECT_NE(errors[0].find(": no visible interactable control for 20.00 s"), std::string::npos)
      << errors[0];
}

// A full-screen ad waits for the monkey, which taps its close button (closing it once the
// countdown is over) or taps elsewhere, a click, as a player does.
TEST(Monkey, ClosesFullScreenAdsItselfAndReportsItsClicks) {
  for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    engine::Log::Capture log;
    GameWorld world;
    world.Spawn(kControls);
    Monkey monkey(world.engine, seed);
    std::shared_ptr<engine::InterstitialAd> ad;
    engine::InterstitialAd::Load(world.ads, "unit", engine::AdRequest(),
                                 [&](std::shared_ptr<engine::InterstitialAd> loaded,
                                     const std::optional<engine::LoadAdError>&) { ad = loaded; });
    world.Run(1);
    ASSERT_TRUE(ad);
    int clicks = 0, closes = 0;
    ad->OnAdClicked += [&] { ++clicks; };
    ad->OnAdFullScreenContentClosed += [&] { ++closes; };
    log.Clear();
    const double shownAt = world.engine.time().unscaledTime;
    ad->Show();
    double closedAt = -1;
    for (int frame = 0; frame < 60 * 60 && closedAt < 0; ++frame) {
      world.Frames(1);
      if (frame > 0 && !world.ads.showing()) closedAt = world.engine.time().unscaledTime;
    }
    ASSERT_GT(closedAt, 0) << "the monkey never closed the ad";
    EXPECT_GE(closedAt - shownAt, world.ads.settings().interstitialSeconds - 1e-6);
    EXPECT_EQ(closes, 1);
    const std::vector<std::string> texts = log.texts();
    const auto count = [&](const std::string& what) {
      return std::count_if(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(what) != std::string::npos; });
    };
    EXPECT_EQ(count(": ad click at ("), clicks);
    EXPECT_GE(count(": ad close"), 1);
    EXPECT_EQ(count(": press "), 0) << "nothing under the ad was pressed while it was up";
  }
}

// Its own stream: the same seed makes the same moves, another seed others, and the game's own
// draws are left as they would be without it.
TEST(Monkey, TheSameSeedMakesTheSameMovesAndLeavesTheGamesDrawsAlone) {
  const auto run = [](uint64_t seed) {
    engine::Log::Capture log;
    GameWorld world;
    world.engine.random().Seed(99);
    world.Spawn(kControls);
    Monkey monkey(world.engine, seed);
    world.Run(60);
    std::vector<std::string> moves;
    for (const std::string& text : log.texts())
      if (text.starts_with("Monkey at ")) moves.push_back(text);
    return std::pair(moves, world.engine.random().Range(0, 1 << 30));
  };
  const auto [first, gameDraw] = run(5);
  const auto [again, gameDrawAgain] = run(5);
  const auto [other, gameDrawOther] = run(6);
  EXPECT_GT(first.size(), 20u);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  engine::Random untouched(99);
  EXPECT_EQ(gameDraw, untouched.Range(0, 1 << 30));
  EXPECT_EQ(gameDrawOther, gameDraw);
}
