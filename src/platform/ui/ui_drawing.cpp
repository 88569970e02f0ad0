/*
 * Walks the object trees of the active canvases and paints them depth first. A child's frame comes
 * from its parent's. Group opacity and a control's look pass down through the painter's tint and
 * zoom.
 */
#include "platform/ui/ui_drawing.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pressable.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_painter.h"

namespace engine {

namespace {

// `object` is shown.
void DrawObject(const GameObject& object, const UiFrame& frame, UiPainter& painter) {
  const UiTint outerTint = painter.tint();
  const UiPainter::Zoom outerZoom = painter.zoom();
  // Opacity builds on the outer tint: 0.5 outside and a group at 0.5 give 0.25.
  UiTint tint = outerTint;
  for (const CanvasGroup* g : object.GetComponents<CanvasGroup>())
    if (g->enabled()) tint.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
  if (tint.alpha > 0) {
    painter.SetTint(tint);
    // Looks go on before the Paint loop, so this object's own widgets show them too.
    for (const Pressable* p : object.GetComponents<Pressable>())
      if (p->enabled()) p->AdjustLook(painter, frame.box);
    for (const Widget* w : object.GetComponents<Widget>())
      if (w->enabled()) w->Paint(painter, frame.box);
    for (const GameObject* child : object.children())
      if (child->activeSelf()) DrawObject(*child, ChildFrame(frame, *child), painter);
  }
  // Siblings share the painter, so a look left set here would spill onto the next one.
  painter.SetTint(outerTint);
  painter.SetZoom(outerZoom);
}

}  // namespace

void DrawUi(const Engine& engine, ImDrawList& list, const glm::vec2& windowSize,
            const ImFont* boldFont, const ImFont* regularFont,
            const UiPainter::TextureIds& textureIds) {
  for (const Canvas* canvas : ActiveCanvases(engine)) {
    const float scale = canvas->ScaleFor(windowSize);
    if (scale <= 0) continue;
    UiPainter painter(list, windowSize, scale, boldFont, regularFont, textureIds);
    DrawObject(canvas->gameObject(), {canvas->BoxFor(windowSize), 1.0f}, painter);
  }
}

}  // namespace engine
