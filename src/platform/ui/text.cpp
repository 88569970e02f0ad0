/*
 * Lays out a label in window pixels and draws it line by line. Paint converts the box and font
 * size to pixels, has BreakLines cut and measure the text, and repeats that at smaller sizes while
 * shrinking is on and the lines don't fit. The block is then placed vertically as a whole and each
 * line horizontally by its own width. Pixel y grows downwards, so later lines add to y.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cfloat>
#include <string_view>
#include <vector>

#include "platform/ui/ui_painter.h"

namespace engine {

namespace {

// A slice of the caller's text, not a copy: the text must stay unchanged while lines are in use.
// The width is in pixels and holds for the size given to BreakLines, so a new size needs a new
// break.
struct Line {
  const char* begin;
  const char* end;
  float width;
};

// Breaks `text` into lines at '\n' and, when `wrapWidth` > 0, where words overflow it.
std::vector<Line> BreakLines(const ImFont& font, float size, std::string_view text,
                             float wrapWidth) {
  std::vector<Line> lines;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (true) {
    const char* lineEnd = std::find(p, end, '\n');
    const char* segment = p;
    // Runs at least once per '\n' piece, so blank lines keep their height: "a\n" gives two lines,
    // the second empty.
    do {
      const char* cut = lineEnd;
      if (wrapWidth > 0) {
        cut = font.CalcWordWrapPositionA(size / font.FontSize, segment, lineEnd, wrapWidth);
        // Without this step the segment would never advance and the loop never end; the min keeps
        // an empty line from running past its end.
        if (cut == segment) cut = std::min(lineEnd, segment + 1);  // one glyph wider than the box
      }
      // Spaces at a wrap are dropped on both sides of the cut, so they don't push centered or
      // right-aligned lines off their place.
      const char* trimmed = cut;
      while (trimmed > segment && trimmed[-1] == ' ') --trimmed;
      lines.push_back({segment, trimmed, font.CalcTextSizeA(size, FLT_MAX, 0, segment, trimmed).x});
      segment = cut;
      while (segment < lineEnd && *segment == ' ') ++segment;
    } while (segment < lineEnd);
    if (lineEnd == end) break;
    p = lineEnd + 1;
  }
  return lines;
}

float Widest(const std::vector<Line>& lines) {
  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  return widest;
}

}  // namespace

void Text::Paint(UiPainter& painter, const UiBox& box) const {
  const ImFont* font = painter.font(bold);
  if (!font || text.empty()) return;
  const ImVec2 topLeft = painter.PixelMin(box);
  const ImVec2 bottomRight = painter.PixelMax(box);
  const float width = bottomRight.x - topLeft.x;
  const float height = bottomRight.y - topLeft.y;

  float size = painter.ToPixels(fontSize);
  std::vector<Line> lines = BreakLines(*font, size, text, wrap ? width : 0);
  if (shrinkToFit) {
    // Wrapped text re-flows as it shrinks, so take a few steps down rather than one.
    for (int attempt = 0; attempt < 8; ++attempt) {
      const float total = size * static_cast<float>(lines.size());
      const float fit = std::min(width / std::max(Widest(lines), 1.0f), height / total);
      if (fit >= 1.0f) break;
      // A smaller size may need fewer lines, so a full jump could shrink wrapped text too far.
      // Steps of at most 10% end at about 0.43 of the starting size after eight attempts.
      size *= wrap ? std::max(fit, 0.9f) : fit;
      lines = BreakLines(*font, size, text, wrap ? width : 0);
    }
  }

  const float total = size * static_cast<float>(lines.size());
  float y = topLeft.y;
  if (vAlign == VAlign::Middle) y += 0.5f * (height - total);
  if (vAlign == VAlign::Bottom) y += height - total;
  // The font's line box holds room for descenders; most labels are capitals and digits, so
  // centering the line box would sit them visibly high.
  if (vAlign == VAlign::Middle) y += 0.06f * size;

  const float pxPerUnit = painter.ToPixels(1.0f);
  // Offsets are y up and pixels y down, hence the sign: the default of -5 puts the shadow below
  // the text.
  const ImVec2 shadowShift(shadowOffset.x * pxPerUnit, -shadowOffset.y * pxPerUnit);
  const float ring = outline * pxPerUnit;
  const ImU32 main = painter.Color(color);
  const ImU32 shade = painter.Color(shadowColor);
  const ImU32 rim = painter.Color(outlineColor);
  ImDrawList& list = painter.list();
  for (const Line& line : lines) {
    float x = topLeft.x;
    if (hAlign == HAlign::Center) x += 0.5f * (width - line.width);
    if (hAlign == HAlign::Right) x += width - line.width;
    const ImVec2 at(x, y);
    if (shadow) {
      list.AddText(font, size, ImVec2(at.x + shadowShift.x, at.y + shadowShift.y), shade,
                   line.begin, line.end);
    }
    if (ring > 0) {
      // The outline is eight copies of the line around it; this factor puts the diagonal ones at
      // the same distance as the straight ones.
      constexpr float kDiagonal = 0.7071f;
      const ImVec2 around[] = {{1, 0},
                               {-1, 0},
                               {0, 1},
                               {0, -1},
                               {kDiagonal, kDiagonal},
                               {-kDiagonal, kDiagonal},
                               {kDiagonal, -kDiagonal},
                               {-kDiagonal, -kDiagonal}};
      for (const ImVec2& d : around)
        list.AddText(font, size, ImVec2(at.x + d.x * ring, at.y + d.y * ring), rim, line.begin,
                     line.end);
    }
    // Drawn last, to lie over the shadow and outline copies.
    list.AddText(font, size, at, main, line.begin, line.end);
    y += size;
  }
}

}  // namespace engine
