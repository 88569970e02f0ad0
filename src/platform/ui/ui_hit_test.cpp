/*
 * Finds what a press lands on by walking the drawing order backwards, so that what is drawn last
 * is asked first. HitTestUi goes through the canvases from the top, TopTarget searches each tree,
 * and ControlOf climbs from the object found to the control that handles it. Layout comes from the
 * same ChildFrame that drawing uses.
 */
#include "platform/ui/ui_hit_test.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pressable.h"
#include "platform/ui/ui_layout.h"

namespace engine {

namespace {

// One enabled group with blocksPresses off is enough, and it takes the object's whole subtree out
// of the search.
bool LetsPressesThrough(const GameObject& o) {
  for (const CanvasGroup* g : o.GetComponents<CanvasGroup>())
    if (g->enabled() && !g->blocksPresses) return true;
  return false;
}

bool IsPressTarget(const GameObject& o) {
  for (const Widget* w : o.GetComponents<Widget>())
    if (w->enabled() && w->raycastTarget) return true;
  return false;
}

// `object` is shown; `point` is in canvas units.
GameObject* TopTarget(GameObject& object, const UiFrame& frame, const glm::vec2& point) {
  if (LetsPressesThrough(object)) return nullptr;
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    GameObject& child = **it;
    if (!child.activeSelf()) continue;
    // Children are tried before the parent's own box is tested, so a child that sticks out of its
    // parent can still be hit.
    if (GameObject* hit = TopTarget(child, ChildFrame(frame, child), point)) return hit;
  }
  if (frame.box.Contains(point) && IsPressTarget(object)) return &object;
  return nullptr;
}

Pressable* ControlOf(GameObject& target) {
  for (GameObject* o = &target; o; o = o->parent()) {
    // A disabled control is passed over and the climb goes on to the ancestors.
    for (Pressable* p : o->GetComponents<Pressable>())
      if (p->enabled()) return p;
  }
  return nullptr;
}

}  // namespace

UiHit HitTestUi(const Engine& engine, const glm::vec2& screenPoint, const glm::vec2& screenSize) {
  const std::vector<const Canvas*> canvases = ActiveCanvases(engine);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& canvas = **it;
    const float scale = canvas.ScaleFor(screenSize);
    if (scale <= 0) continue;
    const UiFrame frame{canvas.BoxFor(screenSize), 1.0f};
    // The tree is laid out in canvas units: at scale 2 the screen point (300, 200) is tested as
    // (150, 100).
    if (GameObject* target = TopTarget(canvas.gameObject(), frame, screenPoint / scale))
      return {target, ControlOf(*target)};
  }
  return {};
}

}  // namespace engine
