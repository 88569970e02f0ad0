#pragma once

#include <glm/glm.hpp>

#include "platform/ui/ui_painter.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class Engine;

// Draws every active canvas, lowest sort order first, each object before its children and
// children in order. Without fonts no text is drawn, without texture ids no picture.
void DrawUi(const Engine& engine, ImDrawList& list, const glm::vec2& windowSize,
            const ImFont* boldFont, const ImFont* regularFont,
            const UiPainter::TextureIds& textureIds = {});

}  // namespace engine
