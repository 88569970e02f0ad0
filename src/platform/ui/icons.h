#pragma once

#include <glm/glm.hpp>

#include "platform/ui/ui_box.h"
#include "platform/ui/ui_shape.h"

namespace engine {

class UiPainter;

// Draws an icon filling the square `square` (canvas units) in `color`. With `silhouette` the
// icon is drawn in that one color even if it has colors of its own (for drop shadows).
void DrawIcon(UiPainter& painter, UiShape icon, const UiBox& square, const glm::vec4& color,
              bool silhouette = false);

// The largest square centered in `box`.
UiBox CenteredSquare(const UiBox& box);

}  // namespace engine
