/*
 * Turns shapes given in canvas units, y up, into ImGui draw list geometry in window pixels, y
 * down. Points pass through the zoom, then the canvas scale, then the flip; colors pass through
 * the tint. Both apply at the moment of the call, so set them before drawing. Gradients and fades
 * note the vertex count, draw a plain shape and then recolor the vertices from that index to the
 * end of the buffer, so nothing else may be added in between.
 */
#include "platform/ui/ui_painter.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 128, and 1 gives 255.5, which
// is cut to 255.
ImU32 Pack(const glm::vec4& c) {
  const glm::vec4 v = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
  return IM_COL32(static_cast<int>(v.r), static_cast<int>(v.g), static_cast<int>(v.b),
                  static_cast<int>(v.a));
}

}  // namespace

UiPainter::UiPainter(ImDrawList& list, const glm::vec2& windowSize, float canvasScale,
                     const ImFont* boldFont, const ImFont* regularFont)
    : list_(&list),
      windowSize_(windowSize),
      scale_(canvasScale),
      bold_(boldFont),
      regular_(regularFont) {}

void UiPainter::ZoomAbout(const glm::vec2& origin, float factor) {
  // Keeps `origin` where it is and composes with the zoom already set. From offset 0 and factor 1,
  // zooming by 0.9 about 100 gives offset 10, and 100 still maps to 10 + 90. It needs the old
  // factor, so it must come before the next line.
  zoom_.offset += zoom_.factor * origin * (1.0f - factor);
  zoom_.factor *= factor;
}

ImVec2 UiPainter::ToPixels(const glm::vec2& p) const {
  const glm::vec2 up = (zoom_.offset + p * zoom_.factor) * scale_;
  return {up.x, windowSize_.y - up.y};
}

ImU32 UiPainter::Color(const glm::vec4& color) const {
  glm::vec3 rgb(color);
  const float luma = glm::dot(rgb, glm::vec3(0.299f, 0.587f, 0.114f));
  // Grey pulls the color towards its own brightness, then darken pulls it towards black.
  rgb = glm::mix(rgb, glm::vec3(luma), tint_.grey) * (1.0f - tint_.darken);
  // Greying also costs up to 45% of the opacity: an opaque color at full grey ends at 0.55.
  const float alpha = color.a * tint_.alpha * (1.0f - 0.45f * tint_.grey);
  return Pack({rgb, alpha});
}

// Takes canvas units and returns pixels. The cap at half the shorter side means an oversized
// rounding gives a pill shape.
float UiPainter::ClampRounding(const UiBox& box, float rounding) const {
  const glm::vec2 size = box.size();
  return ToPixels(std::clamp(rounding, 0.0f, 0.5f * std::min(size.x, size.y)));
}

void UiPainter::FillBox(const UiBox& box, const glm::vec4& color, float rounding,
                        ImDrawFlags corners) const {
  list_->AddRectFilled(PixelMin(box), PixelMax(box), Color(color), ClampRounding(box, rounding),
                       corners);
}

void UiPainter::FillBoxGradient(const UiBox& box, const glm::vec4& top, const glm::vec4& bottom,
                                float rounding, ImDrawFlags corners) const {
  const int first = list_->VtxBuffer.Size;
  FillBox(box, top, rounding, corners);
  // Shading replaces the red, green and blue and keeps each vertex's alpha, so the opacity of
  // `top` holds for the whole box, that of `bottom` has no effect, and the anti-aliased edge stays
  // soft.
  ShadeVertical(first, PixelMin(box).y, PixelMax(box).y, Color(top), Color(bottom));
}

void UiPainter::FillCircle(const glm::vec2& center, float radius, const glm::vec4& color) const {
  list_->AddCircleFilled(ToPixels(center), ToPixels(radius), Color(color), 0);
}

void UiPainter::FillCircleGradient(const glm::vec2& center, float radius, const glm::vec4& top,
                                   const glm::vec4& bottom) const {
  const int first = list_->VtxBuffer.Size;
  FillCircle(center, radius, top);
  const ImVec2 c = ToPixels(center);
  const float r = ToPixels(radius);
  ShadeVertical(first, c.y - r, c.y + r, Color(top), Color(bottom));
}

void UiPainter::StrokeCircle(const glm::vec2& center, float radius, const glm::vec4& color,
                             float width) const {
  // `radius` is the outer edge, while ImGui centers the line on its radius: 20 with width 4 is
  // drawn at 18 and covers 16 to 20.
  list_->AddCircle(ToPixels(center), ToPixels(radius - 0.5f * width), Color(color), 0,
                   ToPixels(width));
}

void UiPainter::StrokeBox(const UiBox& box, const glm::vec4& color, float rounding,
                          float width) const {
  // The stroke runs on the middle of its width, so pull it inside the box.
  const UiBox inner = box.Inflated(-0.5f * width);
  // Rounding is limited by the inner box, whose sides are shorter by the stroke width.
  list_->AddRect(PixelMin(inner), PixelMax(inner), Color(color), ClampRounding(inner, rounding),
                 ImDrawFlags_RoundCornersAll, ToPixels(width));
}

void UiPainter::SoftShadow(const UiBox& box, const glm::vec4& color, float rounding,
                           float size) const {
  // Stacked translucent layers, each wider than the last, fade the edge out like a blur would.
  // Each band between two layers' edges is drawn once, at the opacity of the layers over it,
  // rather than every layer filled whole: the same picture for a fraction of the blending,
  // which a software rasteriser pays for pixel by pixel under every panel and button.
  constexpr int kLayers = 5;
  // Shifted down by half the size, as if lit from above.
  const UiBox dropped{box.min + glm::vec2(0.0f, -0.5f * size),
                      box.max + glm::vec2(0.0f, -0.5f * size)};
  // The widest layer reaches half of `size` beyond the dropped box: size 10 gives edges at 1, 2,
  // 3, 4 and 5.
  const float step = 0.5f * size / kLayers;
  const float layer = color.a / kLayers;
  auto under = [&](int layers) {
    // The opacity of that many equal layers on top of each other. With alpha 0.5 a layer has 0.1,
    // so five give 1 - 0.9^5, about 0.41, and the outermost band 0.1.
    return glm::vec4(glm::vec3(color), 1.0f - std::pow(1.0f - layer, static_cast<float>(layers)));
  };
  // Inside the narrowest layer's edge all of them lie on top of each other.
  FillBox(dropped.Inflated(step), under(kLayers), rounding + step);
  for (int i = 2; i <= kLayers; ++i) {
    // Out from layer i - 1's edge to layer i's: layers i and wider.
    const float edge = step * static_cast<float>(i);
    // StrokeBox draws inward from the edge it gets, so this band fills exactly the step between
    // two edges and doesn't overlap its neighbors. The rounding is that of the stroke's middle,
    // half a step further in.
    StrokeBox(dropped.Inflated(edge), under(kLayers - i + 1), rounding + edge - 0.5f * step, step);
  }
}

// Takes pixels and a packed color, so neither zoom nor tint is applied here. The points go around
// the center in order, and the last joins the first.
void UiPainter::FillFan(const ImVec2& center, const std::vector<ImVec2>& points,
                        ImU32 color) const {
  const int n = static_cast<int>(points.size());
  if (n < 3 || (color & IM_COL32_A_MASK) == 0) return;
  const ImVec2 uv = list_->_Data->TexUvWhitePixel;
  // The reserved counts must match what is written below: one center plus n points, and three
  // indices per triangle. Four points make 5 vertices and 12 indices.
  list_->PrimReserve(n * 3, n + 1);
  // Read after the reserve, which may start a new index range, and before the writes, which
  // advance it.
  const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
  list_->PrimWriteVtx(center, uv, color);
  for (const ImVec2& p : points) list_->PrimWriteVtx(p, uv, color);
  for (int i = 0; i < n; ++i) {
    list_->PrimWriteIdx(base);
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
    // The remainder wraps the last triangle back to the first point and closes the fan.
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + (i + 1) % n));
  }
  // The fan itself has hard edges; a thin anti-aliased outline smooths them.
  list_->AddPolyline(points.data(), n, color, ImDrawFlags_Closed, 1.0f);
}

void UiPainter::ShadeVertical(int firstVertex, float top, float bottom, ImU32 topColor,
                              ImU32 bottomColor) const {
  // The positions are window pixels, so `top` is the smaller y; vertices beyond either end take
  // that end's color.
  ImGui::ShadeVertsLinearColorGradientKeepAlpha(list_, firstVertex, list_->VtxBuffer.Size,
                                                ImVec2(0, top), ImVec2(0, bottom), topColor,
                                                bottomColor);
}

void UiPainter::FadeVertical(int firstVertex, float top, float bottom, float topAlpha,
                             float bottomAlpha) const {
  const float span = bottom - top;
  for (int i = firstVertex; i < list_->VtxBuffer.Size; ++i) {
    ImDrawVert& v = list_->VtxBuffer[i];
    // A span of zero would divide by zero; such a shape gets `topAlpha` throughout.
    const float t = span != 0 ? std::clamp((v.pos.y - top) / span, 0.0f, 1.0f) : 0.0f;
    const float factor = topAlpha + (bottomAlpha - topAlpha) * t;
    // Scales the alpha a vertex already has instead of replacing it, so soft edges stay soft: 200
    // halfway between factors 1 and 0 becomes 100.
    const auto alpha = static_cast<ImU32>(static_cast<float>(v.col >> IM_COL32_A_SHIFT) * factor);
    v.col = (v.col & ~IM_COL32_A_MASK) | (std::min<ImU32>(alpha, 255) << IM_COL32_A_SHIFT);
  }
}

void UiPainter::Gloss(const UiBox& box, float strength, float rounding) const {
  // Covers the upper 45% of the box, y being up here: in a box 100 tall it runs from 55 to 100.
  const UiBox sheen{{box.min.x, box.center().y + 0.05f * box.size().y}, box.max};
  const int first = list_->VtxBuffer.Size;
  FillBox(sheen, {1, 1, 1, strength}, rounding, ImDrawFlags_RoundCornersTop);
  // PixelMin holds the top edge in pixels, so the white has its full strength there and fades to
  // nothing at the lower edge of the sheen.
  FadeVertical(first, PixelMin(sheen).y, PixelMax(sheen).y, 1.0f, 0.0f);
}

}  // namespace engine
