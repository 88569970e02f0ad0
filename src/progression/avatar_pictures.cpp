/*
 * Paints small cartoon portraits in code, with no image files. Each request by index returns a
 * cached texture, whose pixels come from a callback that evaluates the portrait's shapes at every
 * pixel center. Shapes are signed distances, combined by minimum and maximum and laid over one
 * running color from back to front, so the order of the drawing calls decides what hides what.
 */
#include "progression/avatar_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace {

constexpr int kSize = 256;

enum class Hair { Short, Afro, Ponytail, Spiky, Beard, Cap };

// One portrait: colors are sRGB, 0 to 1.
struct Portrait {
  glm::vec3 backTop, backBottom;
  glm::vec3 skin;
  glm::vec3 hair;
  glm::vec3 jersey, trim;
  Hair style;
};

// The position in this table is the index passed to Get, so reordering entries changes which
// portrait an index shows. An entry left out would be zero-filled, giving a black portrait with
// short hair.
const std::array<Portrait, AvatarPictures::kCount> kPortraits = {{
    {{0.30f, 0.78f, 0.80f},
     {0.10f, 0.42f, 0.55f},
     {0.96f, 0.78f, 0.62f},
     {0.36f, 0.20f, 0.10f},
     {0.95f, 0.45f, 0.12f},
     {1.0f, 0.95f, 0.85f},
     Hair::Short},
    {{1.0f, 0.82f, 0.30f},
     {0.90f, 0.50f, 0.10f},
     {0.45f, 0.27f, 0.16f},
     {0.08f, 0.06f, 0.06f},
     {0.15f, 0.35f, 0.85f},
     {1.0f, 1.0f, 1.0f},
     Hair::Afro},
    {{0.98f, 0.62f, 0.78f},
     {0.70f, 0.25f, 0.55f},
     {0.85f, 0.62f, 0.45f},
     {0.62f, 0.20f, 0.08f},
     {0.45f, 0.20f, 0.70f},
     {1.0f, 0.85f, 0.30f},
     Hair::Ponytail},
    {{0.45f, 0.62f, 1.0f},
     {0.20f, 0.25f, 0.70f},
     {1.0f, 0.84f, 0.72f},
     {0.98f, 0.82f, 0.35f},
     {0.20f, 0.70f, 0.35f},
     {1.0f, 1.0f, 1.0f},
     Hair::Spiky},
    {{1.0f, 0.60f, 0.35f},
     {0.80f, 0.25f, 0.15f},
     {0.36f, 0.22f, 0.14f},
     {0.10f, 0.07f, 0.06f},
     {0.85f, 0.12f, 0.15f},
     {1.0f, 0.85f, 0.30f},
     Hair::Beard},
    {{0.55f, 0.88f, 0.45f},
     {0.18f, 0.52f, 0.25f},
     {0.80f, 0.58f, 0.40f},
     {0.12f, 0.10f, 0.10f},
     {0.96f, 0.96f, 0.98f},
     {0.90f, 0.20f, 0.20f},
     Hair::Cap},
}};

// Signed distances in picture units (-1 to 1 across, y up): negative inside.
float Ellipse(glm::vec2 p, glm::vec2 center, glm::vec2 radii) {
  // The sign is exact but the distance is approximate unless both radii are equal. With radii 0.42
  // and 0.5, a point 1.0 above the center gives (2 - 1) * 0.42 = 0.42 where the true distance is
  // 0.5. Both radii must be above zero.
  return (glm::length((p - center) / radii) - 1.0f) * std::min(radii.x, radii.y);
}

float Circle(glm::vec2 p, glm::vec2 center, float radius) {
  return glm::length(p - center) - radius;
}

// A stroke of `width` along the segment from a to b, round at the ends.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
  const glm::vec2 ab = b - a;
  // Clamping to the ends is what rounds the stroke. The two ends must differ, or this divides zero
  // by zero.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - a - ab * t) - 0.5f * width;
}

// A stroke of `width` along the circle arc about `center` below it (a smile), spanning
// `halfAngle` radians to each side of straight down.
float Smile(glm::vec2 p, glm::vec2 center, float radius, float halfAngle, float width) {
  const glm::vec2 d = p - center;
  // Swapping the arguments and negating y puts angle 0 straight down, growing to the right, so the
  // arc's limits are symmetric about zero.
  const float angle = std::atan2(d.x, -d.y);
  if (std::abs(angle) <= halfAngle) return std::abs(glm::length(d) - radius) - 0.5f * width;
  const float side = angle > 0 ? halfAngle : -halfAngle;
  // Beyond the arc, the distance to its nearer end point gives the stroke a round cap.
  const glm::vec2 end = center + radius * glm::vec2(std::sin(side), -std::cos(side));
  return glm::length(p - end) - 0.5f * width;
}

// Inside only where both shapes are inside; passing a negated distance as one argument cuts that
// shape out of the other.
float Intersect(float a, float b) {
  return std::max(a, b);
}

float Unite(float a, float b) {
  return std::min(a, b);
}

// Layers shapes over a color, each edge smoothed over about one pixel.
struct Canvas {
  glm::vec3 color;
  float pixel;
  void Over(float distance, const glm::vec3& paint, float opacity = 1.0f) {
    // Cover is one half exactly on the edge, full from half a pixel inside and zero from half a
    // pixel outside.
    const float cover = std::clamp(0.5f - distance / pixel, 0.0f, 1.0f) * opacity;
    color = glm::mix(color, paint, cover);
  }
};

glm::vec3 PaintPixel(const Portrait& look, glm::vec2 p, float pixel) {
  Canvas c{glm::mix(look.backBottom, look.backTop, 0.5f + 0.5f * p.y), pixel};
  // A soft light behind the head.
  c.Over(Circle(p, {0.0f, 0.1f}, 0.72f), glm::min(look.backTop * 1.15f, glm::vec3(1.0f)), 0.35f);
  const glm::vec3 shade = look.skin * 0.82f;
  const glm::vec3 dark = look.hair * 0.75f;

  // Behind the head.
  if (look.style == Hair::Afro) {
    c.Over(Unite(Circle(p, {0.0f, 0.28f}, 0.62f), Circle(p, {0.0f, 0.55f}, 0.5f)), look.hair);
  }
  if (look.style == Hair::Ponytail) {
    c.Over(Ellipse(p, {0.5f, -0.05f}, {0.17f, 0.36f}), look.hair);
    c.Over(Circle(p, {0.42f, 0.3f}, 0.08f), look.trim);
  }

  // Shoulders in the jersey, its collar and the neck.
  const float body = Ellipse(p, {0.0f, -1.2f}, {0.92f, 0.66f});
  c.Over(body, look.jersey);
  // Taking a smaller ellipse out of the body leaves a band of trim along the shoulders, 0.1 thick
  // at the top.
  c.Over(Intersect(body, -Ellipse(p, {0.0f, -1.2f}, {0.80f, 0.56f})), look.trim, 0.9f);
  // The collar is what stays visible of this ellipse once the smaller skin-colored one is painted
  // over it below.
  c.Over(Intersect(Ellipse(p, {0.0f, -0.56f}, {0.24f, 0.16f}), body), look.trim);
  // Painted before the head, which hides the neck's rounded upper end.
  c.Over(Segment(p, {0.0f, -0.3f}, {0.0f, -0.58f}, 0.28f), shade);
  c.Over(Intersect(Ellipse(p, {0.0f, -0.56f}, {0.18f, 0.12f}), body), shade);
  // The jersey's number, two bars of the trim.
  c.Over(Segment(p, {-0.34f, -0.78f}, {-0.34f, -0.95f}, 0.07f), look.trim);
  c.Over(Segment(p, {0.34f, -0.78f}, {0.34f, -0.95f}, 0.07f), look.trim);

  // Ears and head, lit from the upper left.
  c.Over(Circle(p, {-0.42f, 0.04f}, 0.1f), shade);
  c.Over(Circle(p, {0.42f, 0.04f}, 0.1f), shade);
  const float head = Ellipse(p, {0.0f, 0.08f}, {0.42f, 0.5f});
  // The mix moves from skin to shade as x - y grows: 0.255 at (-0.3, 0.4), 0.675 at (0.3, -0.2).
  c.Over(head,
         glm::mix(look.skin, shade, std::clamp(0.5f + 0.7f * (p.x - p.y) * 0.5f, 0.0f, 1.0f)));

  // Hair on top.
  switch (look.style) {
    case Hair::Short:
      // The second distance is negative above a wavy hairline, which runs between y = 0.20 and
      // 0.32 and is highest at the middle of the forehead.
      c.Over(Intersect(Ellipse(p, {0.0f, 0.16f}, {0.46f, 0.48f}),
                       0.26f + 0.06f * std::cos(p.x * 9.0f) - p.y),
             look.hair);
      break;
    case Hair::Afro:
      // This front layer covers only the part above y = 0.34; the wider mass was painted before
      // the head so that the face stays in front of it.
      c.Over(Intersect(Circle(p, {0.0f, 0.3f}, 0.5f), 0.34f - p.y), look.hair);
      break;
    case Hair::Ponytail:
      c.Over(Intersect(Ellipse(p, {0.0f, 0.14f}, {0.46f, 0.5f}), 0.3f - 0.12f * p.x - p.y),
             look.hair);
      // The headband follows the slanted hairline above, 0.045 to each side of y = 0.3 - 0.12x.
      // Change both formulas together or the band leaves the edge of the hair.
      c.Over(Intersect(head, std::abs(p.y - 0.3f + 0.12f * p.x) - 0.045f), look.trim);
      break;
    case Hair::Spiky:
      // The absolute sine makes pointed dips at y = 0.3 with rounded arches up to 0.39 between
      // them.
      c.Over(Intersect(Ellipse(p, {0.0f, 0.2f}, {0.47f, 0.6f}),
                       0.3f + 0.09f * std::abs(std::sin(p.x * 11.0f)) - p.y),
             look.hair);
      break;
    case Hair::Beard:
      // Bald with a shine, and a beard round the jaw.
      c.Over(Ellipse(p, {-0.14f, 0.42f}, {0.12f, 0.06f}),
             glm::min(look.skin * 1.35f, glm::vec3(1.0f)), 0.6f);
      c.Over(Intersect(head, Unite(-0.08f - p.y, Ellipse(p, {0.0f, -0.17f}, {0.22f, 0.09f}))),
             look.hair);
      break;
    case Hair::Cap:
      c.Over(Intersect(Ellipse(p, {0.0f, 0.26f}, {0.47f, 0.36f}), 0.3f - p.y), look.trim);
      // The brim is shifted left, from x = -0.62 to 0.22, so the cap looks turned to that side.
      c.Over(Ellipse(p, {-0.2f, 0.3f}, {0.42f, 0.07f}), look.trim * 0.8f);
      c.Over(Circle(p, {0.0f, 0.62f}, 0.04f), look.jersey);
      break;
  }

  // The face: brows, eyes, nose, cheeks and a grin.
  for (float side : {-1.0f, 1.0f}) {
    c.Over(Segment(p, {side * 0.09f, 0.2f}, {side * 0.25f, 0.23f}, 0.045f), dark);
    c.Over(Ellipse(p, {side * 0.16f, 0.08f}, {0.075f, 0.09f}), {1.0f, 1.0f, 1.0f});
    // The 0.012 is not multiplied by side, so both pupils shift the same way and the eyes look in
    // one direction. The highlight then sits up and left of each pupil, matching the light on the
    // head.
    c.Over(Circle(p, {side * 0.16f + 0.012f, 0.07f}, 0.045f), {0.12f, 0.08f, 0.06f});
    c.Over(Circle(p, {side * 0.16f - 0.004f, 0.09f}, 0.014f), {1.0f, 1.0f, 1.0f});
    c.Over(Ellipse(p, {side * 0.25f, -0.08f}, {0.07f, 0.045f}), {0.95f, 0.45f, 0.45f}, 0.28f);
  }
  c.Over(Ellipse(p, {0.0f, -0.03f}, {0.05f, 0.04f}), shade * 0.92f);
  c.Over(Smile(p, {0.0f, -0.04f}, 0.15f, 0.95f, 0.04f), {0.45f, 0.12f, 0.10f});
  return c.color;
}

std::vector<uint8_t> Paint(const Portrait& look) {
  std::vector<uint8_t> rgba(static_cast<size_t>(kSize * kSize * 4));
  // The picture is 2 units wide, so a pixel is 2 / 256 = 0.0078125. Samples are taken at pixel
  // centers, from about -0.996 to 0.996.
  const float pixel = 2.0f / kSize;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Row 0 is the bottom of the picture.
      const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1.0f,
                        (static_cast<float>(y) + 0.5f) * pixel - 1.0f);
      // Clamping must come before the conversion to bytes, since a float outside the byte's range
      // has no defined result. Adding 0.5 below rounds to nearest, and 1.0 gives 255.5, which
      // truncates to 255.
      const glm::vec3 color = glm::clamp(PaintPixel(look, p, pixel), 0.0f, 1.0f);
      uint8_t* out = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
      for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>(color[k] * 255.0f + 0.5f);
      out[3] = 255;
    }
  }
  return rgba;
}

}  // namespace

std::shared_ptr<const engine::Texture> AvatarPictures::Get(int index) {
  // An index outside the table gives null, so callers must be ready for no picture.
  if (index < 0 || index >= kCount) return nullptr;
  // Painted once a run, shared by every picture that shows it.
  static std::array<std::shared_ptr<const engine::Texture>, kCount> painted;
  auto& texture = painted[static_cast<size_t>(index)];
  if (!texture) {
    const Portrait& look = kPortraits[static_cast<size_t>(index)];
    // The callback captures its own copy of the portrait, so it holds no reference to the local
    // name. The static array keeps each texture alive until the program ends.
    texture = std::make_shared<engine::Texture>(
        kSize, kSize, engine::TextureSampling{.repeat = false, .mipmaps = true},
        [look] { return Paint(look); });
  }
  return texture;
}
