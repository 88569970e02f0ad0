/*
 * Draws the UI's icons as vector shapes in an ImGui draw list. DrawIcon wraps the painter and the
 * target square in an IconFrame, resolves the color once and picks the shape; short icons are
 * drawn in place, longer ones by a helper. The helpers work in a -1..1 space and leave the
 * conversion to pixels to IconFrame, so an icon scales with its square. Parts are painted back to
 * front, so the order of calls matters wherever colors overlap.
 */
#include "platform/ui/icons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "platform/ui/ui_painter.h"

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Icon space: -1..1 on both axes, y up, mapped onto the icon's square in pixels. Angles are
// in degrees, counter-clockwise from +x.
class IconFrame {
 public:
  // Half the width serves as the radius on both axes, so the box must really be square: an oblong
  // one would be drawn as if its height equaled its width.
  IconFrame(UiPainter& painter, const UiBox& square)
      : painter_(painter),
        list_(painter.list()),
        center_(painter.ToPixels(square.center())),
        radius_(painter.ToPixels(0.5f * square.size().x)) {}

  // y is negated because pixel y runs down: with center (100, 100) and radius 50, At(0, 1) is
  // (100, 50).
  ImVec2 At(float x, float y) const { return {center_.x + x * radius_, center_.y - y * radius_}; }
  ImVec2 At(const glm::vec2& p) const { return At(p.x, p.y); }
  float Length(float l) const { return l * radius_; }
  ImU32 Color(const glm::vec4& c) const { return painter_.Color(c); }

  void Box(float x0, float y0, float x1, float y1, ImU32 color, float rounding = 0) const {
    // ImGui wants the top-left corner first, and with y flipped that is (x0, y1), not (x0, y0).
    list_.AddRectFilled(At(x0, y1), At(x1, y0), color, Length(rounding));
  }
  void Disc(float x, float y, float r, ImU32 color) const {
    // A segment count of 0 lets ImGui choose one to suit the radius.
    list_.AddCircleFilled(At(x, y), Length(r), color, 0);
  }
  void GradientDisc(float x, float y, float r, ImU32 top, ImU32 bottom) const {
    // Taken before the disc is added, so that the shading starts at the disc's own first vertex
    // and leaves earlier shapes alone.
    const int first = list_.VtxBuffer.Size;
    Disc(x, y, r, top);
    painter_.ShadeVertical(first, At(x, y + r).y, At(x, y - r).y, top, bottom);
  }
  // Fans out from the average of the corners, which suits convex outlines. The list must not be
  // empty, since its size is the divisor.
  void Poly(const std::vector<glm::vec2>& points, ImU32 color) const {
    glm::vec2 mid(0.0f);
    for (const glm::vec2& p : points) mid += p;
    Fan(mid / static_cast<float>(points.size()), points, color);
  }
  // Takes the center from the caller, for outlines whose middle is known. A star is not convex,
  // but its whole outline can be seen from its center, so a fan still fills it properly.
  void Fan(const glm::vec2& center, const std::vector<glm::vec2>& points, ImU32 color) const {
    std::vector<ImVec2> pixels;
    pixels.reserve(points.size());
    for (const glm::vec2& p : points) pixels.push_back(At(p));
    painter_.FillFan(At(center), pixels, color);
  }
  void Line(float x0, float y0, float x1, float y1, float width, ImU32 color) const {
    list_.AddLine(At(x0, y0), At(x1, y1), color, Length(width));
  }
  void Polyline(std::initializer_list<glm::vec2> points, float width, ImU32 color) const {
    std::vector<ImVec2> pixels;
    for (const glm::vec2& p : points) pixels.push_back(At(p));
    list_.AddPolyline(pixels.data(), static_cast<int>(pixels.size()), color, 0, Length(width));
  }
  // The sweep may run either way: Restart passes a falling range to go clockwise.
  void Arc(float x, float y, float r, float fromDeg, float toDeg, float width, ImU32 color) const {
    // Pixel angles turn the other way, since pixel y runs down.
    list_.PathArcTo(At(x, y), Length(r), -fromDeg * kDegrees, -toDeg * kDegrees, 48);
    // Stroking also clears ImGui's path, so the next arc starts afresh instead of joining this
    // one.
    list_.PathStroke(color, 0, Length(width));
  }

 private:
  UiPainter& painter_;
  ImDrawList& list_;
  ImVec2 center_;
  float radius_;
};

glm::vec2 Polar(float radius, float degrees, const glm::vec2& center = {0, 0}) {
  return center + radius * glm::vec2(std::cos(degrees * kDegrees), std::sin(degrees * kDegrees));
}

// Ten points 36 degrees apart, starting straight up at 90: even ones are the tips on `outer`, odd
// ones the notches on `inner`.
std::vector<glm::vec2> StarPoints(const glm::vec2& center, float outer, float inner) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 10; ++i)
    points.push_back(Polar(i % 2 ? inner : outer, 90.0f + 36.0f * static_cast<float>(i), center));
  return points;
}

// Walks the outline in 24 steps of 15 degrees. Each point is scaled to the two radii, turned
// counter-clockwise by the tilt and only then moved to `center`; turning after the move would
// swing the shape around the icon's origin.
std::vector<glm::vec2> Ellipse(const glm::vec2& center, float rx, float ry, float tiltDeg) {
  std::vector<glm::vec2> points;
  const float c = std::cos(tiltDeg * kDegrees), s = std::sin(tiltDeg * kDegrees);
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 15.0f * kDegrees;
    const glm::vec2 p(rx * std::cos(a), ry * std::sin(a));
    points.push_back(center + glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y));
  }
  return points;
}

// Alpha is left alone, so a shaded detail fades together with the rest of its icon.
glm::vec4 Shade(const glm::vec4& color, float factor) {
  return {glm::vec3(color) * factor, color.a};
}

// `tint` multiplies the golds, so white leaves them as written. The shadow underneath and the
// glint on top take only its alpha: they keep their own hue but fade with the coin.
void Coin(const IconFrame& f, const glm::vec4& tint) {
  auto gold = [&](float r, float g, float b) { return f.Color(glm::vec4(r, g, b, 1) * tint); };
  f.Disc(0.0f, -0.06f, 1.0f, f.Color({0.1f, 0.04f, 0.0f, 0.3f * tint.a}));
  f.GradientDisc(0, 0, 1.0f, gold(1.0f, 0.74f, 0.2f), gold(0.74f, 0.38f, 0.03f));
  f.GradientDisc(0, 0, 0.8f, gold(1.0f, 0.9f, 0.4f), gold(0.98f, 0.66f, 0.1f));
  f.Arc(0, 0, 0.67f, 0, 360, 0.05f, gold(0.88f, 0.55f, 0.06f));
  // The embossed star: a dark copy below-right and a light one above-left give it relief.
  f.Fan({0.03f, -0.1f}, StarPoints({0.03f, -0.1f}, 0.44f, 0.19f), gold(0.78f, 0.44f, 0.02f));
  f.Fan({-0.02f, -0.02f}, StarPoints({-0.02f, -0.02f}, 0.44f, 0.19f), gold(1.0f, 0.97f, 0.74f));
  f.Fan({0, -0.05f}, StarPoints({0, -0.05f}, 0.42f, 0.18f), gold(0.99f, 0.75f, 0.15f));
  f.Arc(0, 0, 0.9f, 110, 165, 0.07f, f.Color({1, 1, 0.9f, 0.75f * tint.a}));
}

// The shading and the seams derive from `leather`, at 55% and 22% of its brightness, so a ball of
// another color keeps matching details.
void Ball(const IconFrame& f, const glm::vec4& leather) {
  const glm::vec4 shade(glm::vec3(leather) * 0.55f, leather.a);
  const ImU32 seam = f.Color(glm::vec4(glm::vec3(leather) * 0.22f, leather.a));
  f.GradientDisc(0, 0, 1.0f, f.Color(leather), f.Color(shade));
  f.Line(0, -0.97f, 0, 0.97f, 0.07f, seam);
  f.Line(-0.97f, 0, 0.97f, 0, 0.07f, seam);
  // The side seams are arcs of circles centered outside the ball. This one comes nearest the
  // middle at x = -1.45 + 1.05 = -0.4, and at 44 degrees it ends near (-0.69, 0.73), about on the
  // rim. The next line mirrors it.
  f.Arc(-1.45f, 0, 1.05f, -44, 44, 0.07f, seam);
  f.Arc(1.45f, 0, 1.05f, 136, 224, 0.07f, seam);
  f.Arc(-0.3f, 0.35f, 0.5f, 100, 160, 0.1f, f.Color({1, 1, 1, 0.3f * leather.a}));
}

void Home(const IconFrame& f, ImU32 c) {
  // The chimney's foot at y = 0.25 lies below the roof's slope, which is still at about 0.33 at x
  // = 0.62, so no gap shows between them.
  f.Box(0.36f, 0.25f, 0.62f, 0.86f, c);
  f.Poly({{0.0f, 0.92f}, {0.95f, 0.02f}, {-0.95f, 0.02f}}, c);
  // The door is left open as a gap between three blocks of wall.
  f.Box(-0.66f, -0.86f, -0.17f, 0.1f, c);
  f.Box(0.17f, -0.86f, 0.66f, 0.1f, c);
  f.Box(-0.17f, -0.3f, 0.17f, 0.1f, c);
}

// The ring sweeps 290 degrees, from 62 down to -228. The latter is the same direction as 132,
// which leaves a gap of 70 degrees for the arrowhead to point into.
void Restart(const IconFrame& f, ImU32 c) {
  constexpr float kRadius = 0.62f, kWidth = 0.27f;
  constexpr float kFrom = 62.0f, kTo = -228.0f;  // clockwise, leaving a gap at the top
  f.Arc(0, 0, kRadius, kFrom, kTo, kWidth, c);
  const glm::vec2 end = Polar(kRadius, kTo);
  const glm::vec2 radial = Polar(1.0f, kTo);
  const glm::vec2 ahead(radial.y, -radial.x);  // the clockwise tangent
  // The base reaches 0.38 to either side of the ring's center line, well past the stroke's half
  // width of 0.135, and starts 0.06 behind the arc's end so that the two overlap without a seam.
  f.Poly({end + radial * 0.38f - ahead * 0.06f, end + ahead * 0.42f,
          end - radial * 0.38f - ahead * 0.06f},
         c);
}

void MusicNote(const IconFrame& f, ImU32 c) {
  f.Fan({-0.42f, -0.56f}, Ellipse({-0.42f, -0.56f}, 0.3f, 0.22f, 20.0f), c);
  f.Fan({0.5f, -0.38f}, Ellipse({0.5f, -0.38f}, 0.3f, 0.22f, 20.0f), c);
  f.Box(-0.25f, -0.52f, -0.13f, 0.66f, c);
  f.Box(0.67f, -0.34f, 0.79f, 0.84f, c);
  f.Poly({{-0.25f, 0.5f}, {0.79f, 0.68f}, {0.79f, 0.94f}, {-0.25f, 0.76f}}, c);
}

void Lock(const IconFrame& f, ImU32 c, bool silhouette, const glm::vec4& color) {
  f.Arc(0, 0.2f, 0.4f, 0, 180, 0.17f, c);
  // The legs continue the shackle's stroke: radius 0.4 with width 0.17 covers 0.315 to 0.485, the
  // x range of these boxes. They rise to 0.21 to overlap the arc's ends at 0.2.
  f.Box(-0.485f, -0.1f, -0.315f, 0.21f, c);
  f.Box(0.315f, -0.1f, 0.485f, 0.21f, c);
  f.Box(-0.68f, -0.92f, 0.68f, 0.04f, c, 0.16f);
  // The keyhole is painted in a darker shade, not cut out, so a one-color silhouette has to leave
  // it off.
  if (silhouette) return;
  const ImU32 hole = f.Color(Shade(color, 0.4f));
  f.Disc(0, -0.34f, 0.13f, hole);
  f.Poly({{-0.06f, -0.4f}, {0.06f, -0.4f}, {0.1f, -0.72f}, {-0.1f, -0.72f}}, hole);
}

void Gear(const IconFrame& f, ImU32 c, bool silhouette, const glm::vec4& color) {
  for (int i = 0; i < 8; ++i) {
    const float a = 22.5f + 45.0f * static_cast<float>(i);
    const glm::vec2 out = Polar(1.0f, a), side(-out.y, out.x);
    // `side` is `out` turned by 90 degrees, so each tooth is a trapezoid narrowing outwards. Its
    // root at 0.5 is hidden by the 0.7 hub drawn after the loop, which leaves no gap between them.
    f.Poly({out * 0.5f - side * 0.2f, out * 0.96f - side * 0.15f, out * 0.96f + side * 0.15f,
            out * 0.5f + side * 0.2f},
           c);
  }
  f.Disc(0, 0, 0.7f, c);
  if (!silhouette) f.Disc(0, 0, 0.28f, f.Color(Shade(color, 0.4f)));
}

void Speaker(const IconFrame& f, ImU32 c) {
  f.Box(-0.88f, -0.3f, -0.45f, 0.3f, c, 0.06f);
  // The cone starts at x = -0.5, inside the box that ends at -0.45, so the two read as one piece.
  f.Poly({{-0.5f, 0.3f}, {0.05f, 0.78f}, {0.05f, -0.78f}, {-0.5f, -0.3f}}, c);
  f.Arc(0.08f, 0, 0.4f, -48, 48, 0.14f, c);
  f.Arc(0.08f, 0, 0.74f, -48, 48, 0.14f, c);
}

}  // namespace

// A 200 x 100 box gives a 100 x 100 square with 50 units left free on each side.
UiBox CenteredSquare(const UiBox& box) {
  const float side = std::min(box.size().x, box.size().y);
  const glm::vec2 half(0.5f * side);
  return {box.center() - half, box.center() + half};
}

void DrawIcon(UiPainter& painter, UiShape icon, const UiBox& square, const glm::vec4& color,
              bool silhouette) {
  const IconFrame f(painter, square);
  const ImU32 c = f.Color(color);
  switch (icon) {
    case UiShape::Panel:
      painter.FillBox(square, color);
      break;
    case UiShape::Circle:
      f.Disc(0, 0, 1.0f, c);
      break;
    case UiShape::Coin:
      // A flat disc has the coin's outline without its inner colors, which is what a drop shadow
      // needs.
      if (silhouette) {
        f.Disc(0, 0, 1.0f, c);
      } else {
        Coin(f, color);
      }
      break;
    case UiShape::Pause:
      f.Box(-0.55f, -0.75f, -0.13f, 0.75f, c, 0.12f);
      f.Box(0.13f, -0.75f, 0.55f, 0.75f, c, 0.12f);
      break;
    case UiShape::Home:
      Home(f, c);
      break;
    case UiShape::Restart:
      Restart(f, c);
      break;
    case UiShape::Play:
      f.Poly({{-0.42f, 0.8f}, {0.82f, 0.0f}, {-0.42f, -0.8f}}, c);
      break;
    case UiShape::MusicNote:
      MusicNote(f, c);
      break;
    case UiShape::Star:
      // The center sits 0.08 low because the tips do not reach equally far: 1.0 up but only about
      // 0.81 down. Shifted, the star spans 0.92 to -0.89 and looks centered.
      f.Fan({0, -0.08f}, StarPoints({0, -0.08f}, 1.0f, 0.42f), c);
      break;
    case UiShape::Lock:
      Lock(f, c, silhouette, color);
      break;
    case UiShape::Close:
      f.Line(-0.62f, -0.62f, 0.62f, 0.62f, 0.3f, c);
      f.Line(-0.62f, 0.62f, 0.62f, -0.62f, 0.3f, c);
      break;
    case UiShape::Check:
      // One polyline instead of two lines, so that the strokes are joined at the corner.
      f.Polyline({{-0.7f, 0.04f}, {-0.22f, -0.46f}, {0.72f, 0.52f}}, 0.28f, c);
      break;
    case UiShape::Gear:
      Gear(f, c, silhouette, color);
      break;
    case UiShape::Speaker:
      Speaker(f, c);
      break;
    case UiShape::Plus:
      f.Box(-0.17f, -0.78f, 0.17f, 0.78f, c, 0.08f);
      f.Box(-0.78f, -0.17f, 0.78f, 0.17f, c, 0.08f);
      break;
    case UiShape::Ball:
      if (silhouette) {
        f.Disc(0, 0, 1.0f, c);
      } else {
        Ball(f, color);
      }
      break;
  }
}

}  // namespace engine
