#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"

// A small menu scene: the sound manager, a panel list whose main panel carries the daily
// reward handler, the daily reward, store and settings panels from their files, and the
// message popup. `dailyRewardShown` sets whether the daily reward panel starts active.
std::string MenuFixtureScene(bool dailyRewardShown = true);

// A wall clock that moves on by a millisecond at every reading, as a real one moves between
// the steps of a press, starting at `start` (local time).
engine::Clock TickingClock(engine::DateTime start);

// The object at `path`; fails the test (and throws) when there is none.
engine::GameObject& At(const engine::Engine& engine, const std::string& path);
template <class T>
T& Component(const engine::Engine& engine, const std::string& path) {
  T* c = At(engine, path).GetComponent<T>();
  if (!c) throw std::runtime_error(path + " has no such component");
  return *c;
}
// Clicks the button at `path` as a tap would; false when it is hidden or not interactable.
bool Click(const engine::Engine& engine, const std::string& path);
std::string TextAt(const engine::Engine& engine, const std::string& path);
