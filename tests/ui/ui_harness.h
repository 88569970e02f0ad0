#pragma once

#include <glm/glm.hpp>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/input/pointer.h"
#include "platform/ui/builders.h"
#include "platform/ui/ui_system.h"

// An engine wired as the game's main wires it: the Pointer settles first, then the UI routes
// presses; the screen is a 540 x 960 portrait window unless a test changes it.
struct UiHarness {
  static constexpr float kFrame = 1.0f / 60.0f;

  engine::Engine engine;
  engine::Pointer pointer;
  engine::Screen screen{540, 960, false};
  engine::UiSystem ui{engine, pointer};
  engine::GameObject& canvas = engine::ui::MakeCanvas(engine, "Canvas").gameObject();

  UiHarness() {
    engine.Provide(screen);
    engine.AddSystem(pointer);
    engine.AddSystem(ui);
  }

  void Step() { engine.Step(kFrame); }
  void Down(const glm::vec2& at) {
    pointer.FeedDown(at);
    Step();
  }
  void Move(const glm::vec2& to) {
    pointer.FeedMove(to);
    Step();
  }
  void Up(const glm::vec2& at) {
    pointer.FeedUp(at);
    Step();
  }
  void Tap(const glm::vec2& at) {
    Down(at);
    Up(at);
  }
  glm::vec2 Center(const engine::GameObject& o) const { return ui.ScreenCenter(o).value(); }
};
