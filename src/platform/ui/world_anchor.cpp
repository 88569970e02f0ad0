/*
 * Each frame projects a point given in the target's frame to the screen and writes it as the
 * position of the object's UiRect. If anything it needs is missing, the rect keeps its last
 * position.
 */
#include "platform/ui/world_anchor.h"

#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace engine {

void WorldAnchor::OnFrame() {
  UiRect* rect = gameObject().GetComponent<UiRect>();
  GameObject* parent = gameObject().parent();
  const Canvas* canvas = parent ? parent->GetComponent<Canvas>() : nullptr;
  const Screen* screen = engine().Service<Screen>();
  if (!rect || !canvas || !screen || !target || !camera) return;
  const glm::vec2 size(static_cast<float>(screen->width), static_cast<float>(screen->height));
  const float scale = canvas->ScaleFor(size);
  const glm::vec3 at = camera->WorldToScreenPoint(target->transform().TransformPoint(offset));
  // With both anchors at the parent's corner, position is a plain offset from it: at scale 0.5,
  // pixel 300 becomes 600.
  rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
  // The canvas's origin is the screen's bottom-left corner, in canvas units.
  rect->position = at.z > 0 && scale > 0 ? glm::vec2(at) / scale : glm::vec2(-1e5f);
}

}  // namespace engine
