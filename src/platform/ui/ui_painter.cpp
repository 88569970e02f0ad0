#include "platform/ui/ui_painter.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "platform/render/texture.h"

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
                     const ImFont* boldFont, const ImFont* regularFont, TextureIds textureIds)
    : list_(&list),
      windowSize_(windowSize),
      scale_(canvasScale),
      bold_(boldFont),
      regular_(regularFont),
      textureIds_(std::move(textureIds)) {}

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

void UiPainter::GreyOver(const glm::vec2& center, float radius) const {
  if (tint_.grey <= 0) return;
  list_->AddCircleFilled(ToPixels(center), ToPixels(radius),
                         Pack({0.42f, 0.42f, 0.46f, 0.6f * tint_.grey * tint_.alpha}), 0);
}

bool UiPainter::Picture(const UiBox& box, const Texture& texture, const glm::vec4& color,
                        float rounding) const {
  if (!textureIds_) return false;
  // Row 0 of a texture is its bottom, and ImGui's v runs down the screen.
  list_->AddImageRounded(textureIds_(texture), PixelMin(box), PixelMax(box), ImVec2(0, 1),
                         ImVec2(1, 0), Color(color), ClampRounding(box, rounding));
  if (tint_.grey > 0) FillBox(box, {0.42f, 0.42f, 0.46f, 0.6f * tint_.grey}, rounding);
  return true;
}

bool UiPainter::PictureDisc(const glm::vec2& center, float radius, const Texture& texture,
                            const glm::vec4& color) const {
  if (!textureIds_) return false;
  const ImVec2 c = ToPixels(center);
  const float r = ToPixels(radius);
  const int segments = std::clamp(static_cast<int>(r * 0.5f), 24, 96);
  const ImU32 col = Color(color);
  list_->PushTextureID(textureIds_(texture));
  list_->PrimReserve(segments * 3, segments + 1);
  const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
  list_->PrimWriteVtx(c, ImVec2(0.5f, 0.5f), col);
  for (int i = 0; i < segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const ImVec2 d(std::cos(a), std::sin(a));
    // Pixels run down, the texture's rows up.
    list_->PrimWriteVtx(ImVec2(c.x + r * d.x, c.y + r * d.y),
                        ImVec2(0.5f + 0.5f * d.x, 0.5f - 0.5f * d.y), col);
  }
  for (int i = 0; i < segments; ++i) {
    list_->PrimWriteIdx(base);
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + (i + 1) % segments));
  }
  list_->PopTextureID();
  // The fan's rim is hard; a thin anti-aliased ring smooths it.
  list_->AddCircle(c, r - 0.5f, Color({glm::vec3(color) * 0.3f, 0.6f * color.a}), segments, 1.0f);
  GreyOver(center, radius);
  return true;
}

bool UiPainter::PictureBall(const glm::vec2& center, float radius, const Texture& texture,
                            const glm::vec4& color, float spin) const {
  if (!textureIds_) return false;
  const ImVec2 c = ToPixels(center);
  const float r = ToPixels(radius);
  // Finer where the ball is larger; a row button's ball is a few dozen pixels across.
  const int rings = std::clamp(static_cast<int>(r / 10.0f), 4, 14);
  const int segments = 4 * rings;
  constexpr float kTilt = 0.35f;  // radians: seen from a little above the equator
  const float ct = std::cos(kTilt), st = std::sin(kTilt);
  const glm::vec3 toLight = glm::normalize(glm::vec3(-0.45f, 0.55f, 0.75f));
  struct Point {
    ImVec2 pixel;
    float u, v;
    ImU32 color;
  };
  auto at = [&](int ring, int segment) {
    const float q = static_cast<float>(ring) / static_cast<float>(rings);
    // Rings closer together towards the rim, where the sphere turns away fastest.
    const float rho = std::sin(q * glm::half_pi<float>());
    const float a =
        glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    const glm::vec3 view(rho * std::cos(a), rho * std::sin(a),
                         std::sqrt(std::max(0.0f, 1.0f - rho * rho)));
    const glm::vec3 world(view.x, view.y * ct + view.z * st, -view.y * st + view.z * ct);
    const float u = std::atan2(-world.x, world.z) / glm::two_pi<float>() + spin;
    const float v = std::asin(std::clamp(world.y, -1.0f, 1.0f)) / glm::pi<float>() + 0.5f;
    const float light = 0.5f + 0.55f * std::max(0.0f, glm::dot(view, toLight));
    const float rim = 1.0f - 0.35f * std::pow(rho, 6.0f);
    const glm::vec4 shaded(glm::min(glm::vec3(color) * light * rim, glm::vec3(1.0f)), color.a);
    // ImGui's v is GL's t, which counts the texture's rows up from the bottom.
    return Point{ImVec2(c.x + r * view.x, c.y - r * view.y), u, v, Color(shaded)};
  };
  std::vector<Point> points;
  points.reserve(static_cast<size_t>((rings + 1) * segments));
  for (int ring = 0; ring <= rings; ++ring)
    for (int segment = 0; segment < segments; ++segment) points.push_back(at(ring, segment));
  auto index = [&](int ring, int segment) { return ring * segments + segment % segments; };
  std::vector<int> triangles;
  triangles.reserve(static_cast<size_t>(rings * segments * 6));
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      const int a = index(ring, segment), b = index(ring, segment + 1);
      const int d = index(ring + 1, segment), e = index(ring + 1, segment + 1);
      triangles.insert(triangles.end(), {a, d, e, a, e, b});
    }
  }
  list_->PushTextureID(textureIds_(texture));
  // Triangles across the seam (behind the ball, seen over its top) have their own corners,
  // with u moved on a turn so that they do not span the whole texture.
  int seamCorners = 0;
  for (size_t t = 0; t < triangles.size(); t += 3) {
    float lo = 1e9f, hi = -1e9f;
    for (size_t k = 0; k < 3; ++k) {
      const float u = points[static_cast<size_t>(triangles[t + k])].u;
      lo = std::min(lo, u);
      hi = std::max(hi, u);
    }
    if (hi - lo > 0.5f) seamCorners += 3;
  }
  const int shared = static_cast<int>(points.size());
  list_->PrimReserve(static_cast<int>(triangles.size()), shared + seamCorners);
  const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
  for (const Point& p : points) list_->PrimWriteVtx(p.pixel, ImVec2(p.u, p.v), p.color);
  int next = shared;
  for (size_t t = 0; t < triangles.size(); t += 3) {
    const Point* corner[3];
    float lo = 1e9f, hi = -1e9f;
    for (size_t k = 0; k < 3; ++k) {
      corner[k] = &points[static_cast<size_t>(triangles[t + k])];
      lo = std::min(lo, corner[k]->u);
      hi = std::max(hi, corner[k]->u);
    }
    if (hi - lo <= 0.5f) {
      for (size_t k = 0; k < 3; ++k)
        list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + triangles[t + k]));
      continue;
    }
    for (const Point* p : corner) {
      const float u = p->u < hi - 0.5f ? p->u + 1.0f : p->u;
      list_->PrimWriteVtx(p->pixel, ImVec2(u, p->v), p->color);
      list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + next++));
    }
  }
  list_->PopTextureID();
  list_->AddCircle(c, r - 0.5f, Color({glm::vec3(color) * 0.2f, 0.55f * color.a}), segments, 1.0f);
  // A soft highlight up and to the left, where the light comes from.
  for (float size : {0.3f, 0.22f, 0.15f, 0.08f})
    FillCircle(center + glm::vec2(-0.36f, 0.4f) * radius, size * radius, {1, 1, 1, 0.045f});
  GreyOver(center, radius);
  return true;
}

}  // namespace engine
