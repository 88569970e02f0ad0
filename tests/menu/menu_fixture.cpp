/*
 * Builds the menu scene as JSON and finds objects and components in a running engine by path. The
 * lookups go through At, which turns a missing object into a test failure and an exception, so
 * Click and TextAt need no null checks of their own. The paths are the names nested in the JSON,
 * such as Canvas/MessagePopup/Body.
 */
#include "menu/menu_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/ui/text.h"

// The flag is spliced in as a bare true or false; the paths given to UIManager must match the
// names under Canvas.
std::string MenuFixtureScene(bool dailyRewardShown) {
  return std::string(R"({
  "include": ["ui_kit.json", "sounds.json", "menu/daily_reward.json", "menu/store.json",
              "menu/settings.json"],
  "objects": [
    {"use": "Sounds"},
    {"name": "UIManager", "components": {"UIManager": {
      "uiList": ["Canvas/MainMenuPanel"], "MessagePopup": "Canvas/MessagePopup",
      "Shop_Panel": "Canvas/StorePanel", "Settings_Panel": "Canvas/SettingsPanel"}}},
    {"use": "Canvas", "children": [
      {"use": "Panel", "name": "MainMenuPanel", "children": [{"use": "DailyRewardHandler"}]},
      {"use": "StorePanel", "active": false},
      {"use": "SettingsPanel", "active": false},
      {"use": "DailyRewardPanel", "active": )") +
         (dailyRewardShown ? "true" : "false") + R"(},
      {"use": "Panel", "name": "MessagePopup", "active": false,
       "with": {"place": {"centered": [0, 0], "size": [900, 560]}},
       "components": {"MessageListner": {"messageTxt": "./Body", "HeaderTxt": "./Title"}},
       "children": [
         {"use": "Text", "name": "Title", "with": {"place": {"topBand": 110, "margin": 30}, "fontSize": 72}},
         {"use": "Text", "name": "Body",
          "with": {"place": {"inset": [40, 200, 40, 150]}, "fontSize": 44},
          "components": {"Text": {"wrap": true}}},
         {"use": "Button", "name": "Okay",
          "with": {"place": {"pinned": [0.5, 0], "position": [0, 40], "size": [360, 130]}, "label": "OKAY"},
          "components": {"Button": {"onClick": {"target": "..", "component": "MessageListner",
                                                "call": "OnPress_Okay"}}}}
       ]}
    ]}
  ]
})";
}

engine::Clock TickingClock(engine::DateTime start) {
  // Shared, so that copies of the function below move the same time on.
  auto now = std::make_shared<engine::DateTime>(start);
  return engine::Clock(
      [now] {
        *now = *now + engine::TimeSpan(engine::TimeSpan::kTicksPerSecond / 1000);
        // Moved on before it is returned, so the first reading is a millisecond after `start`, not
        // `start` itself.
        return *now;
      },
      [](engine::DateTime) { return engine::TimeSpan(); });
}

engine::GameObject& At(const engine::Engine& engine, const std::string& path) {
  engine::GameObject* object = engine.FindPath(path);
  if (!object) {
    // This only records the failure; the throw is what leaves the test body, since a reference
    // cannot stand for a missing object.
    ADD_FAILURE() << "no object at " << path;
    throw std::runtime_error("no object at " + path);
  }
  return *object;
}

bool Click(const engine::Engine& engine, const std::string& path) {
  return Component<engine::Button>(engine, path).Click();
}

std::string TextAt(const engine::Engine& engine, const std::string& path) {
  return Component<engine::Text>(engine, path).text;
}
