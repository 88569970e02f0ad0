/*
 * Fills a texture's pixels and mip levels on demand behind const methods. Readers of pixel data
 * take mutex_ and then call the Locked functions, which must not lock it again: PaintLocked fills
 * pixels_, and MakeLevelsLocked builds smaller_ from them through HalveSrgb and the two color
 * tables. isPainted_ and levelled_ record how far that got, and ReleasePixels turns both back so
 * that the next reader starts over. Prepare runs the same steps on the worker pool.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/core/worker_pool.h"

namespace engine {

namespace {

// Runs in both constructors, ahead of any Bytes call on their sizes, where a negative side would
// turn into a huge size_t.
void CheckSize(int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("texture pixels do not match its size");
}

size_t Bytes(int width, int height) {
  // Widened before multiplying: 32768 x 32768 x 4 is 2^32, more than an int holds.
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

const std::array<float, 256>& SrgbToLinear() {
  // C++ runs this initializer once even when several threads arrive together, as readers and pool
  // tasks can.
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const float c = static_cast<float>(i) / 255.0f;
      t[static_cast<size_t>(i)] =
          c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    return t;
  }();
  return table;
}

// Linear light in 1/65535 steps to the nearest sRGB byte: fine enough for the darkest shades.
// An array with nothing to destroy: the worker pool's painting may still read it while the
// process ends and its statics go.
const std::array<uint8_t, 65536>& LinearToSrgb() {
  static const std::array<uint8_t, 65536> table = [] {
    std::array<uint8_t, 65536> t{};
    for (size_t i = 0; i < t.size(); ++i) {
      const float l = static_cast<float>(i) / 65535.0f;
      const float c = l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 1.0f / 2.4f) - 0.055f;
      t[i] = static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    }
    return t;
  }();
  return table;
}

}  // namespace

std::vector<uint8_t> HalveSrgb(const std::vector<uint8_t>& rgba, int width, int height) {
  const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
  const auto& toLinear = SrgbToLinear();
  const auto& toSrgb = LinearToSrgb();
  std::vector<uint8_t> out(Bytes(w, h));
  auto at = [&](int x, int y) { return (static_cast<size_t>(y) * width + x) * 4; };
  size_t o = 0;
  for (int y = 0; y < h; ++y) {
    // The clamp matters only for a side of 1: both rows are then row 0, counted twice, so dividing
    // by four still gives the mean.
    const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < w; ++x) {
      const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      const size_t corners[4] = {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
      for (int k = 0; k < 3; ++k) {
        float sum = 0;
        for (size_t c : corners) sum += toLinear[rgba[c + k]];
        // Two black and two white corners sum to 2.0, which gives index 32768 and byte 188;
        // averaging the bytes themselves would give 128.
        out[o++] = toSrgb[static_cast<size_t>(std::lround(sum * 0.25f * 65535.0f))];
      }
      int alpha = 0;
      for (size_t c : corners) alpha += rgba[c + 3];
      // Adding 2 rounds to nearest: 0, 0, 255, 255 gives 512 / 4 = 128.
      out[o++] = static_cast<uint8_t>((alpha + 2) / 4);
    }
  }
  return out;
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, TextureSampling sampling)
    : width_(width), height_(height), sampling_(sampling), pixels_(std::move(rgba)) {
  CheckSize(width, height);
  if (pixels_.size() != Bytes(width, height))
    throw std::invalid_argument("texture pixels do not match its size");
  // Set from the start, so PaintLocked never calls the empty paint_ of a texture given as pixels.
  isPainted_ = true;
}

Texture::Texture(int width, int height, TextureSampling sampling, Painter paint)
    : width_(width), height_(height), sampling_(sampling), paint_(std::move(paint)) {
  CheckSize(width, height);
}

void Texture::PaintLocked() const {
  if (isPainted_) return;
  std::vector<uint8_t> painted = paint_();
  // Checked before anything is stored: after a throw the texture still counts as unpainted, and
  // the next reader runs the painter again.
  if (painted.size() != Bytes(width_, height_))
    throw std::logic_error("a painter made pixels that do not match its texture's size");
  pixels_ = std::move(painted);
  isPainted_ = true;
}

const std::vector<uint8_t>& Texture::pixels() const {
  std::lock_guard lock(mutex_);
  PaintLocked();
  return pixels_;
}

glm::u8vec4 Texture::Pixel(int x, int y) const {
  const std::vector<uint8_t>& p = pixels();
  const size_t at =
      (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {p.at(at), p.at(at + 1), p.at(at + 2), p.at(at + 3)};
}

void Texture::MakeLevelsLocked() const {
  PaintLocked();
  if (levelled_) return;
  // Drops levels left by an earlier attempt that threw partway, since levelled_ was still false
  // then.
  smaller_.clear();
  if (sampling_.mipmaps) {
    const int longest = std::max(width_, height_);
    // Counts the halvings until the longer side is 1: for 300 x 100 that is 8, the last levels
    // being 4x1, 2x1 and 1x1.
    int below = 0;
    while ((longest >> below) > 1) ++below;
    smaller_.reserve(static_cast<size_t>(below));
    const std::vector<uint8_t>* above = &pixels_;
    for (int level = 1; level <= below; ++level) {
      const glm::ivec2 size = levelSize(level - 1);
      smaller_.push_back(HalveSrgb(*above, size.x, size.y));
      above = &smaller_.back();
    }
  }
  levelled_ = true;
}

void Texture::MakeLevels() const {
  std::lock_guard lock(mutex_);
  MakeLevelsLocked();
}

int Texture::levelCount() const {
  MakeLevels();
  std::lock_guard lock(mutex_);
  return 1 + static_cast<int>(smaller_.size());
}

glm::ivec2 Texture::levelSize(int level) const {
  // Shifting rounds down as HalveSrgb's repeated halving does, so both agree on odd sizes: 75
  // becomes 37 either way. The shorter side stops at 1.
  return glm::max(glm::ivec2(width_ >> level, height_ >> level), glm::ivec2(1));
}

const std::vector<uint8_t>& Texture::level(int level) const {
  std::lock_guard lock(mutex_);
  MakeLevelsLocked();
  if (level == 0) return pixels_;
  return smaller_.at(static_cast<size_t>(level - 1));
}

void Texture::ReleasePixels() const {
  std::lock_guard lock(mutex_);
  if (!paint_) return;
  // Never cleared, so Prepare does nothing from here on, even after a reader has had the pixels
  // painted again.
  released_ = true;
  isPainted_ = false;
  levelled_ = false;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<uint8_t>().swap(pixels_);
  std::vector<std::vector<uint8_t>>().swap(smaller_);
}

void Texture::Prepare() const {
  {
    std::lock_guard lock(mutex_);
    if (released_ || levelled_) return;
  }
  // The task holds a shared_ptr, so the texture outlives its wait in the queue. This needs a
  // texture already owned by a shared_ptr, else shared_from_this throws.
  WorkerPool::Shared().Post([self = shared_from_this()] {
    std::lock_guard lock(self->mutex_);
    // Asked again because ReleasePixels may have run between posting and now.
    if (!self->released_) self->MakeLevelsLocked();
  });
}

}  // namespace engine
