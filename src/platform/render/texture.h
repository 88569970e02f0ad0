#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

struct TextureSampling {
  bool repeat = true;   // wrap, else clamp to the edge
  bool mipmaps = true;  // trilinear minification
  // Sharp at glancing angles (a floor running off into the distance), where the GPU offers
  // it. Software renderers filter it texel by texel at many times the cost of trilinear, so
  // only surfaces that are mostly seen edge-on ask for it.
  bool anisotropic = false;
};

// RGBA8 pixels built in code, in the sRGB color space (alpha linear). Row 0 is v = 0, the
// bottom of the image, as GL samples it. Immutable; share it through shared_ptr<const Texture>.
//
// A texture may be given as a painter instead of pixels: it is painted the first time anything
// asks for its pixels, so a run that never draws it (a headless one) never pays for it, and
// Prepare paints it ahead on the worker pool, off the frame that first draws it. Its smaller
// levels (with mipmaps) are made on the CPU with it, so an upload never has the GPU make them.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  using Painter = std::function<std::vector<uint8_t>()>;
  Texture(int width, int height, std::vector<uint8_t> rgba, TextureSampling sampling = {});
  // `paint` gives width x height pixels; it may run on any thread.
  Texture(int width, int height, TextureSampling sampling, Painter paint);

  int width() const { return width_; }
  int height() const { return height_; }
  // Painted on first use; the reference lasts until ReleasePixels.
  const std::vector<uint8_t>& pixels() const;
  TextureSampling sampling() const { return sampling_; }
  glm::u8vec4 Pixel(int x, int y) const;

  // Level 0 and, with mipmaps, each level of half the size down to 1x1, filtered in linear
  // light as GL's own would be.
  int levelCount() const;
  glm::ivec2 levelSize(int level) const;
  const std::vector<uint8_t>& level(int level) const;

  // Paints the texture and its levels on the worker pool, unless that is done already or the
  // pixels went to the GPU and were let go.
  void Prepare() const;
  // Once the GPU has its copy: a painted texture lets its pixels go (what reads them later
  // has them painted again); one given as pixels keeps them.
  void ReleasePixels() const;
  // Whether the pixels exist yet.
  bool painted() const { return isPainted_.load(); }

 private:
  void MakeLevels() const;
  // With mutex_ held.
  void PaintLocked() const;
  void MakeLevelsLocked() const;

  int width_, height_;
  TextureSampling sampling_;
  Painter paint_;
  mutable std::mutex mutex_;
  mutable bool levelled_ = false;
  mutable bool released_ = false;
  mutable std::vector<uint8_t> pixels_;
  mutable std::vector<std::vector<uint8_t>> smaller_;  // levels 1 and on
  mutable std::atomic<bool> isPainted_{false};
};

// The level below `rgba` (width x height): each texel the mean of up to 2x2 above it, color
// averaged in linear light and alpha as it is.
std::vector<uint8_t> HalveSrgb(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine
