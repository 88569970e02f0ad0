#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_world.h"
#include "ui/splashloading.h"

using engine::Prefs;

namespace {

struct Splash : ::testing::Test {
  GameWorld world;
  engine::Log::Capture log;
  // Consent was gathered in an earlier run, so the ad manager holds nothing.
  Splash() { Prefs::SetInt("PrivacyPolicyAgreeStatus", 1); }

  bool Shown(const char* path) const {
    const engine::GameObject* o = world.engine.FindPath(path);
    return o && o->activeInHierarchy();
  }
  std::string Scene() const { return world.engine.currentSceneName(); }
  void Press(const char* path) {
    engine::GameObject* o = world.engine.FindPath(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
  }
};

}  // namespace

// Until the privacy prompt is answered the splash stands still: no animation, no timed load,
// no bar. Either answer marks it answered; the main menu follows 10 s later. Once answered, a
// start shows the splash at once and the menu after 8 s.
TEST_F(Splash, TheMenuFollowsTheAnswerAfterTenSecondsOrAStartAfterEight) {
  const struct {
    std::optional<int> stored;  // "UserConsent" before the start
    const char* answer;         // the prompt's button, or null when there is no prompt
    double menuAfter;           // seconds from the answer (or the start) to the menu
  } cases[] = {{std::nullopt, "Canvas/PrivacyPolicy/Yes", 10},
               {std::nullopt, "Canvas/PrivacyPolicy/No", 10},
               {0, "Canvas/PrivacyPolicy/Yes", 10},
               {1, nullptr, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.answer ? c.answer : "no prompt") + " after " +
                 (c.stored ? std::to_string(*c.stored) : "nothing"));
    Prefs::DeleteKey("UserConsent");
    if (c.stored) Prefs::SetInt("UserConsent", *c.stored);
    // Each case is a start of its own: the ad package the last one kept goes first.
    if (engine::GameObject* kept = world.engine.FindPath("AdsPkg")) world.engine.Destroy(*kept);
    world.engine.LoadScene("Splash");
    world.Frames(2);
    EXPECT_EQ(Shown("Canvas/PrivacyPolicy"), c.answer != nullptr);
    EXPECT_EQ(Shown("Canvas/Splash"), c.answer == nullptr);
    if (c.answer) {
      world.Run(30);
      EXPECT_EQ(Scene(), "Splash") << "nothing moves before the answer";
      EXPECT_FALSE(Shown("Canvas/Splash"));
      EXPECT_FALSE(Shown("AdsPkg"));
      log.Clear();
      Press(c.answer);
      EXPECT_FALSE(Shown("Canvas/PrivacyPolicy"));
      EXPECT_TRUE(Shown("Canvas/Splash"));
      EXPECT_EQ(Prefs::GetInt("UserConsent", -1), 1) << "either answer counts";
      EXPECT_EQ(log.Count("PrivacyPolicy_Press_Close"), 1u);
    }
    world.Run(c.menuAfter - 0.1);
    EXPECT_EQ(Scene(), "Splash");
    world.Run(0.2);
    EXPECT_EQ(Scene(), "MainMenu");
  }
}

// Shown in the menu once consent is stored, Yes reloads the menu at once; No stores false
// first, so the menu comes back after 10 s; either way consent ends stored.
TEST_F(Splash, ThePromptInTheMenuReloadsItAtOnceOnYesAndAfterTenSecondsOnNo) {
  const struct {
    const char* answer;
    double reloadAfter;
  } cases[] = {{"Canvas/PrivacyPolicy/Yes", 0}, {"Canvas/PrivacyPolicy/No", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    Prefs::SetInt("UserConsent", 1);
    world.engine.LoadScene("MainMenu");
    world.Frames(1);
    world.engine.FindPath("Canvas/PrivacyPolicy")->SetActive(true);
    ASSERT_TRUE(Shown("Canvas/PrivacyPolicy"));
    const unsigned long long loads = world.engine.scenesLoaded();
    Press(c.answer);
    world.Run(c.reloadAfter - 0.1);
    EXPECT_EQ(world.engine.scenesLoaded(), loads) << "not yet";
    world.Run(0.2);
    EXPECT_EQ(world.engine.scenesLoaded(), loads + 1);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_FALSE(Shown("Canvas/PrivacyPolicy"));
    EXPECT_EQ(Prefs::GetInt("UserConsent", -1), 1);
  }
}

// The lights blink with a 0.2 s phase from 0.1 s on, and the advertising objects come on 3 s
// after the splash animation starts.
TEST_F(Splash, TheLightsBlinkAndTheAdvertisingObjectsStartAfterThreeSeconds) {
  Prefs::SetInt("UserConsent", 1);
  world.engine.LoadScene("Splash");
  std::vector<bool> lights;
  for (double at : {0.2, 0.4, 0.6, 0.8}) {
    world.Run(at - world.engine.time().time);
    lights.push_back(Shown("Canvas/Splash/Lights/Left") && Shown("Canvas/Splash/Lights/Middle") &&
                     Shown("Canvas/Splash/Lights/Right"));
  }
  EXPECT_EQ(lights, (std::vector<bool>{true, false, true, false}));
  world.Run(2.9 - world.engine.time().time);
  EXPECT_FALSE(Shown("AdsPkg"));
  world.Run(0.2);
  EXPECT_TRUE(Shown("AdsPkg"));
}

// The dots cycle every 0.5 s and the loading line every 1.5 s; without a loading line the dots
// go on alone.
TEST(Splashloading, TheTextsCycleOnTheirOwnBeatsAndTheLoadingLineMayBeAbsent) {
  for (const bool withLine : {true, false}) {
    SCOPED_TRACE(withLine ? "with the loading line" : "without it");
    GameWorld world;
    world.Spawn(std::string(R"({"objects": [
      {"name": "Dots", "components": {"Text": {}}},
      {"name": "Line", "components": {"Text": {"text": "unchanged"}}},
      {"name": "Texts", "components": {"Splashloading": {"LOADINDOT": "Dots")") +
                (withLine ? R"(, "Assetloadingtext": "Line")" : "") + "}}}]}");
    auto text = [&](const char* path) {
      return world.engine.FindPath(path)->GetComponent<engine::Text>()->text;
    };
    std::vector<std::string> dots, lines;
    for (int beat = 1; beat <= 4; ++beat) {
      world.Run(beat * 0.5 + 0.25 - world.engine.time().time);
      dots.push_back(text("Dots"));
    }
    EXPECT_EQ(dots, (std::vector<std::string>{".", ". .", ". . .", "."}));
    for (int beat = 2; beat <= 6; ++beat) {
      world.Run(beat * 1.5 + 0.25 - world.engine.time().time);
      lines.push_back(text("Line"));
    }
    if (withLine) {
      EXPECT_EQ(lines, (std::vector<std::string>{"LOADING . .", "LOADING . . .", "LOADING DONE",
                                                 "READY", "LOADING ."}));
    } else {
      EXPECT_EQ(lines, std::vector<std::string>(5, "unchanged"));
    }
  }
}
