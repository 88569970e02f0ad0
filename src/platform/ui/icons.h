#pragma once

#include <glm/glm.hpp>

#include "platform/ui/ui_box.h"
#include "platform/ui/ui_shape.h"

namespace engine {

class UiPainter;

// Draws an icon filling the square `square` (canvas units) in `colour`. With `silhouette` the
// icon is drawn in that one colour even if it has colours of its own (for drop shadows).
void DrawIcon(UiPainter& painter, UiShape icon, const UiBox& square, const glm::vec4& colour,
              bool silhouette = false);

// The largest square centred in `box`.
UiBox CenteredSquare(const UiBox& box);

}  // namespace engine
