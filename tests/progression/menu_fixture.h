#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_world.h"
#include "ui/ui_manager.h"

// The menu's panel list with the selection panels at positions 1 to 5, the popups and a
// message popup (selection_menu.json beside this file).
struct SelectionMenu {
  static std::string SceneText() {
    // From the source folder: a compiler cache may write this header's path relative to the
    // build folder, which is not where the tests run.
    std::ifstream in(std::filesystem::path(RIMSHOT_SOURCE_DIR) / "tests" / "progression" /
                     "selection_menu.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  explicit SelectionMenu(GameWorld& w) : world(w) {
    world.Spawn(SceneText());
    world.Frames(1);
  }

  GameWorld& world;

  engine::GameObject& Object(const std::string& path) const {
    engine::GameObject* found = world.engine.FindPath(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
  }
  template <class T>
  T& Get(const std::string& path) const {
    T* found = Object(path).GetComponent<T>();
    if (!found) throw std::runtime_error("nothing of that type on " + path);
    return *found;
  }
  bool Shown(const std::string& path) const { return Object(path).activeInHierarchy(); }
  std::string TextOf(const std::string& path) const { return Get<engine::Text>(path).text; }
  // Clicks the button at `path` as a tap would; it must be there to be pressed.
  void Press(const std::string& path) {
    ASSERT_TRUE(Shown(path)) << path << " is hidden";
    ASSERT_TRUE(Get<engine::Button>(path).Click()) << path << " did not fire";
  }
  UIManager& ui() const { return Get<UIManager>("UIManager"); }
  void ShowPanel(int index) { ui().ShowUI(index); }
  // The panel shown now, by its position in the list.
  int Current() const {
    int shown = -1;
    for (size_t i = 0; i < ui().uiList.size(); ++i)
      if (ui().uiList[i] && ui().uiList[i]->activeSelf()) {
        EXPECT_EQ(shown, -1) << "two panels shown at once";
        shown = static_cast<int>(i);
      }
    return shown;
  }
};
