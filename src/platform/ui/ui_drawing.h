#pragma once

#include <glm/glm.hpp>

struct ImDrawList;
struct ImFont;

namespace engine {

class Engine;

// Draws every active canvas, lowest sort order first, each object before its children and
// children in order. Without fonts no text is drawn.
void DrawUi(const Engine& engine, ImDrawList& list, const glm::vec2& windowSize,
            const ImFont* boldFont, const ImFont* regularFont);

}  // namespace engine
