#include "platform/render/procedural_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/core/worker_pool.h"
#include "platform/render/mesh.h"

namespace engine {

namespace {

// A repeatable hash to [0, 1): the same texture every run, no random state involved.
float Hash(int x, int y = 0, int z = 0) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
               static_cast<uint32_t>(z) * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

float Smooth(float t) {
  return t * t * (3 - 2 * t);
}

// Value noise in [0, 1).
float Noise(const glm::vec3& p) {
  const glm::vec3 cell = glm::floor(p);
  const glm::vec3 f = p - cell;
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y),
            z = static_cast<int>(cell.z);
  auto lerp = [](float a, float b, float t) { return a + (b - a) * Smooth(t); };
  auto plane = [&](int k) {
    return lerp(lerp(Hash(x, y, k), Hash(x + 1, y, k), f.x),
                lerp(Hash(x, y + 1, k), Hash(x + 1, y + 1, k), f.x), f.y);
  };
  return lerp(plane(z), plane(z + 1), f.z);
}

// Coverage of a line of half-width `half` at distance `d`, antialiased over a pixel of `pixel`.
float Stroke(float d, float half, float pixel) {
  return std::clamp(0.5f + (half - d) / pixel, 0.0f, 1.0f);
}

uint8_t Byte(float c) {
  return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

// A texture filled from `color(u, v)`, sampled at pixel centers, once something wants its
// pixels: `color` keeps copies of what it reads.
template <class F>
std::shared_ptr<const Texture> Paint(int width, int height, TextureSampling sampling, F color) {
  return std::make_shared<const Texture>(width, height, sampling, [width, height, color] {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Bands of rows are painted side by side: a large floor would be most of a first frame.
    constexpr int kBandRows = 32;
    const int bands = (height + kBandRows - 1) / kBandRows;
    WorkerPool::Shared().ForEach(static_cast<size_t>(bands), [&](size_t band) {
      const int first = static_cast<int>(band) * kBandRows;
      size_t at = static_cast<size_t>(first) * static_cast<size_t>(width) * 4;
      for (int y = first; y < std::min(first + kBandRows, height); ++y) {
        for (int x = 0; x < width; ++x) {
          const glm::vec4 c = color((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                    (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
          for (int k = 0; k < 4; ++k) rgba[at++] = Byte(c[k]);
        }
      }
    });
    return rgba;
  });
}

float SegmentDistance(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

float CircleDistance(const glm::vec2& p, const glm::vec2& center, float radius) {
  return std::abs(glm::length(p - center) - radius);
}

}  // namespace

std::shared_ptr<const Texture> ProceduralTextures::Basketball(const BallColors& colors, int width) {
  width = std::max(width, 16);
  const int height = width / 2;
  // Seam widths and the antialiasing band are angles on the ball, in radians.
  const float pixel = glm::two_pi<float>() / static_cast<float>(width);
  const float half = 0.022f;
  const float curve = 0.92f;  // the curved seams circle the x axis at this angle
  return Paint(width, height, {}, [=](float u, float v) {
    const glm::vec3 d = SphereDirection({u, v});
    const float seam = std::min({std::asin(std::abs(d.x)), std::asin(std::abs(d.y)),
                                 std::abs(std::acos(std::min(std::abs(d.x), 1.0f)) - curve)});
    // Pebbled leather, and a groove that darkens towards each seam.
    const float pebble = Noise(d * 90.0f);
    const float groove = 1.0f - 0.35f * std::exp(-std::max(seam - half, 0.0f) / 0.03f);
    const float inBand =
        colors.bandWidth > 0.0f ? Stroke(std::asin(std::abs(d.y)), colors.bandWidth, pixel) : 0.0f;
    const glm::vec3 base = glm::mix(colors.leather, colors.band, inBand);
    const glm::vec3 leather = base * (0.88f + 0.16f * pebble) * groove;
    const glm::vec3 c = glm::mix(leather, colors.seams, Stroke(seam, half, pixel));
    return glm::vec4(c, 1.0f);
  });
}

std::shared_ptr<const Texture> ProceduralTextures::CourtFloor(const CourtColors& colors, int size) {
  size = std::max(size, 16);
  using L = CourtLayout;
  const float pixel = L::spanX / static_cast<float>(size);
  const float line = 0.025f;  // half of a 5 cm line
  const float hoopZ = L::length - L::hoopFromBaseline;
  const float keyHalf = 2.45f, keyDepth = 5.8f, circle = 1.8f;
  const float threeRadius = 6.75f, threeSide = L::width / 2 - 0.9f;
  const float threeJoin = hoopZ - std::sqrt(threeRadius * threeRadius - threeSide * threeSide);
  const float freeThrowZ = L::length - keyDepth;
  const float plank = 0.09f;

  auto wood = [=](float x, float z) {
    const int strip = static_cast<int>(std::floor(x / plank));
    const float across = x / plank - static_cast<float>(strip);
    const float runLength = 1.6f + 0.8f * Hash(strip, 7);
    const float run = (z + Hash(strip, 3) * runLength) / runLength;
    const int board = static_cast<int>(std::floor(run));
    const float along = run - static_cast<float>(board);
    const float tone = 0.86f + 0.2f * Hash(strip, board);
    const float grain = 0.93f + 0.07f * Noise({x * 40.0f, z * 2.5f, static_cast<float>(board)});
    // Dark seams between strips and where boards butt together.
    const float seam = (across < 0.06f || along * runLength < 0.01f) ? 0.8f : 1.0f;
    return colors.wood * tone * grain * seam;
  };

  return Paint(size, size, {.anisotropic = true}, [=](float u, float v) {
    const glm::vec2 p{(u - 0.5f) * L::spanX, v * L::spanZ};
    const bool onCourt = std::abs(p.x) <= L::width / 2 && p.y <= L::length;
    glm::vec3 c = wood(p.x, p.y);
    if (!onCourt) c = glm::mix(c, colors.apron, 0.8f);
    const bool inKey = std::abs(p.x) <= keyHalf && p.y >= freeThrowZ && p.y <= L::length;
    const bool inCenter = glm::length(p) <= circle;
    // Stained rather than painted over, so the grain still shows through.
    if (inKey || inCenter) {
      const glm::vec3 grain = c / glm::max(colors.wood, glm::vec3(0.01f));
      c = glm::mix(c, colors.paint * grain, 0.85f);
    }

    float d = 1e9f;
    auto segment = [&](glm::vec2 a, glm::vec2 b) { d = std::min(d, SegmentDistance(p, a, b)); };
    // Boundaries; the half-court line sits wholly inside the texture.
    segment({-L::width / 2, 0}, {-L::width / 2, L::length});
    segment({L::width / 2, 0}, {L::width / 2, L::length});
    segment({-L::width / 2, L::length}, {L::width / 2, L::length});
    segment({-L::width / 2, line}, {L::width / 2, line});
    d = std::min(d, CircleDistance(p, {0, 0}, circle));
    // The key and its free-throw circle, dashed on the inside half.
    segment({-keyHalf, freeThrowZ}, {-keyHalf, L::length});
    segment({keyHalf, freeThrowZ}, {keyHalf, L::length});
    segment({-keyHalf, freeThrowZ}, {keyHalf, freeThrowZ});
    const float ring = CircleDistance(p, {0, freeThrowZ}, circle);
    const bool dashGap =
        p.y > freeThrowZ && std::fmod(std::atan2(p.x, p.y - freeThrowZ) + 4.0f, 0.4f) < 0.18f;
    if (!dashGap) d = std::min(d, ring);
    // Three-point line: the arc round the basket, straight where it nears the sidelines.
    if (p.y <= threeJoin) d = std::min(d, CircleDistance(p, {0, hoopZ}, threeRadius));
    segment({-threeSide, threeJoin}, {-threeSide, L::length});
    segment({threeSide, threeJoin}, {threeSide, L::length});
    // The restricted-area arc under the basket.
    if (p.y <= hoopZ) d = std::min(d, CircleDistance(p, {0, hoopZ}, 1.25f));

    c = glm::mix(c, colors.lines, Stroke(d, line, pixel));
    return glm::vec4(c, 1.0f);
  });
}

std::shared_ptr<const Texture> ProceduralTextures::Net(int size) {
  size = std::max(size, 8);
  const float pixel = 1.0f / static_cast<float>(size);
  const float half = 0.07f;
  return Paint(size, size, {}, [=](float u, float v) {
    // Two diagonal strings cross in each tile; tiled, they make diamonds.
    auto wrapped = [](float t) {
      const float f = t - std::floor(t);
      return std::min(f, 1.0f - f) / glm::root_two<float>();
    };
    const float d = std::min(wrapped(u - v), wrapped(u + v));
    const float knot = std::min(glm::length(glm::vec2(u, v) - 0.5f), glm::length(glm::vec2(u, v)));
    const float cover = std::max(Stroke(d, half, pixel), Stroke(knot, half * 1.8f, pixel));
    const float shade = 0.78f + 0.22f * std::clamp(1.0f - d / half, 0.0f, 1.0f);
    return glm::vec4(glm::vec3(0.97f) * shade, cover);
  });
}

std::shared_ptr<const Texture> ProceduralTextures::Backboard(int width) {
  width = std::max(width, 32);
  const float boardW = 1.8f, boardH = 1.05f;
  const int height = static_cast<int>(std::lround(static_cast<float>(width) * boardH / boardW));
  const float pixel = boardW / static_cast<float>(width);
  const glm::vec3 red{0.86f, 0.12f, 0.10f};
  return Paint(width, height, {.repeat = false, .mipmaps = true}, [=](float u, float v) {
    const glm::vec2 p{(u - 0.5f) * boardW, v * boardH};
    // Distance inside the outer edge, for the border, and to the target rectangle's outline.
    const float edge = std::min({p.x + boardW / 2, boardW / 2 - p.x, p.y, boardH - p.y});
    const float border = Stroke(edge, 0.05f, pixel);
    const glm::vec2 lo{-0.295f, 0.15f}, hi{0.295f, 0.60f};
    const glm::vec2 inner = glm::clamp(p, lo, hi);
    // Signed: positive inside the rectangle; the 5 cm line runs just inside its outline.
    const float inside = std::min({p.x - lo.x, hi.x - p.x, p.y - lo.y, hi.y - p.y});
    const float target = inside >= 0 ? inside : -glm::length(p - inner);
    const float mark = Stroke(std::abs(target - 0.025f), 0.025f, pixel);
    // A faint sheen across the board keeps the white from looking flat.
    const glm::vec3 white = glm::vec3(0.95f, 0.96f, 0.98f) * (0.97f + 0.03f * v);
    return glm::vec4(glm::mix(white, red, std::max(border, mark)), 1.0f);
  });
}

}  // namespace engine
