#pragma once

#include <glm/glm.hpp>

namespace engine {

class Engine;
class GameObject;
class Pressable;

// What a press at a screen point lands on.
struct UiHit {
  // The top-most press target there: an object with an enabled widget that is a raycast
  // target, shown, and not inside a group that lets presses through. Null: the press misses
  // the UI.
  GameObject* target = nullptr;
  // The button or slider that target belongs to (on it or on its nearest ancestor with one),
  // whether or not it is interactable; null when the target belongs to none.
  Pressable* control = nullptr;
};

// Searches the active canvases from the top down: higher sort orders first, and within a
// canvas later siblings and children before what they are drawn over.
UiHit HitTestUi(const Engine& engine, const glm::vec2& screenPoint, const glm::vec2& screenSize);

}  // namespace engine
