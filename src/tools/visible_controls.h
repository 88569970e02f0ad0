#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_box.h"

namespace engine {
class Engine;
class GameObject;
class UiSystem;
}  // namespace engine

// A control a player could press now: shown on an active canvas with its center on the screen,
// on top where its center is, and interactable.
struct VisibleControl {
  const engine::GameObject* object = nullptr;  // until the scene changes
  std::string path;
  engine::UiBox box;  // screen pixels, origin at the bottom-left
  bool slider = false;
};

// Every such control of the scene, in the order of the scene's objects.
std::vector<VisibleControl> VisibleControls(const engine::Engine& engine,
                                            const engine::UiSystem& ui);
// Whether there is at least one; stops at the first.
bool AnyVisibleControl(const engine::Engine& engine, const engine::UiSystem& ui);
