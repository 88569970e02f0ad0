/*
 * Works out where UI objects sit, for drawing and hit testing alike. Boxes are resolved from the
 * root canvas downwards, each from its parent's frame by ChildFrame, since a placement means
 * nothing without the box and unit above it.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace engine {

UiFrame ChildFrame(const UiFrame& parent, const GameObject& child) {
  const auto* rect = child.GetComponent<UiRect>();
  if (!rect) return parent;
  // The object's own placement is measured in its parent's unit; its scale counts for its
  // children, so 0.5 inside 0.5 gives them 0.25.
  UiFrame frame{rect->Resolve(parent.box, parent.unit), parent.unit * rect->scale};
  if (rect->scale != 1.0f) {
    // The pivot stays put: a box from 0 to 100 with pivot 0.25 and scale 2 spans -25 to 175.
    const glm::vec2 pivotAt = frame.box.min + frame.box.size() * rect->pivot;
    frame.box = frame.box.ScaledAbout(pivotAt, rect->scale);
  }
  return frame;
}

std::optional<UiLocation> Locate(const GameObject& object, const glm::vec2& screenSize) {
  std::vector<const GameObject*> path;
  for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o);
  const auto* canvas = path.back()->GetComponent<Canvas>();
  if (!canvas) return std::nullopt;
  UiLocation where{canvas, {canvas->BoxFor(screenSize), 1.0f}, canvas->ScaleFor(screenSize)};
  // Skips the root, whose frame is the canvas box itself.
  for (auto it = path.rbegin() + 1; it != path.rend(); ++it)
    where.frame = ChildFrame(where.frame, **it);
  return where;
}

std::vector<const Canvas*> ActiveCanvases(const Engine& engine) {
  std::vector<const Canvas*> canvases;
  for (const auto& object : engine.objects()) {
    // A Canvas below another object is not listed; its object is laid out as part of the root's
    // tree.
    if (object->parent() || !object->activeInHierarchy()) continue;
    const auto* canvas = object->GetComponent<Canvas>();
    if (canvas && canvas->enabled()) canvases.push_back(canvas);
  }
  // Must be stable, or canvases of equal order could swap places.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

glm::vec2 ScreenSizeOf(const Engine& engine) {
  const Screen* screen = engine.Service<Screen>();
  const Screen fallback;
  const Screen& s = screen ? *screen : fallback;
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

}  // namespace engine
