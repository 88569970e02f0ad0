#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/ui/ui_box.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;

// An object's box in canvas units and the scale its placements are measured in (the product
// of the UiRect scales above it, 1 for an unscaled tree).
struct UiFrame {
  UiBox box;
  float unit = 1.0f;
};

// Where an object of a UI tree sits in a window.
struct UiLocation {
  const Canvas* canvas = nullptr;
  UiFrame frame;
  float canvasScale = 1.0f;  // screen pixels per canvas unit

  // Screen pixels, origin at the bottom-left.
  UiBox screenBox() const { return frame.box.Scaled(canvasScale); }
};

// The frame of `child` inside its parent's frame. An object without a UiRect shares its
// parent's frame, so plain grouping objects need no placement.
UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);

// Lays out the path from the root canvas down to `object`, or nothing when the object's root
// carries no Canvas. Activity is not considered.
std::optional<UiLocation> Locate(const GameObject& object, const glm::vec2& screenSize);

// The canvases on root objects that are active in the scene, in drawing order: lower sort
// orders first, equal orders in creation order.
std::vector<const Canvas*> ActiveCanvases(const Engine& engine);

// The size of the engine's Screen service, or of a default Screen when none is provided.
glm::vec2 ScreenSizeOf(const Engine& engine);

}  // namespace engine
