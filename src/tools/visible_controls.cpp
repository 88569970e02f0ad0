/*
 * Walks the scene's objects and keeps those a player could press, through one filter shared by
 * both queries, so the list and the yes-or-no answer follow the same rules. The filter hands each
 * match to a callback whose return value says whether the walk goes on. Nothing is cached: each
 * call looks at the scene afresh.
 */
#include "tools/visible_controls.h"

#include "platform/core/engine.h"
#include "platform/ui/pressable.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"

namespace {

// Calls `take` with each visible control until it returns false.
template <class Take>
void ForEachVisibleControl(const engine::Engine& engine, const engine::UiSystem& ui, Take take) {
  const glm::vec2 screen = engine::ScreenSizeOf(engine);
  const engine::UiBox onScreen{{0, 0}, screen};
  for (const auto& object : engine.objects()) {
    if (!object->activeInHierarchy() || !object->GetComponent<engine::Pressable>()) continue;
    const auto center = ui.ScreenCenter(*object);
    // A panel slid off the screen still takes presses where nobody can reach.
    if (!center || !onScreen.Contains(*center) || !ui.CanPress(*object)) continue;
    // An object that cannot be located has no box to report, so neither query counts it.
    const auto where = engine::Locate(*object, screen);
    if (!where) continue;
    if (!take(VisibleControl{object.get(), object->Path(), where->screenBox(),
                             object->GetComponent<engine::Slider>() != nullptr}))
      return;
  }
}

}  // namespace

std::vector<VisibleControl> VisibleControls(const engine::Engine& engine,
                                            const engine::UiSystem& ui) {
  std::vector<VisibleControl> controls;
  // Taken by value so that its path string can be moved into the list.
  ForEachVisibleControl(engine, ui, [&](VisibleControl c) {
    controls.push_back(std::move(c));
    return true;
  });
  return controls;
}

bool AnyVisibleControl(const engine::Engine& engine, const engine::UiSystem& ui) {
  bool any = false;
  ForEachVisibleControl(engine, ui, [&](const VisibleControl&) {
    any = true;
    return false;
  });
  return any;
}
