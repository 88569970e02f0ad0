#pragma once

namespace engine {

// What one quality level costs the GPU.
struct QualitySettings {
  float renderScale = 1.0f;  // the 3D view is drawn at this share of the window's size
  int msaaSamples = 0;       // 0: no multisampling
  int shadowMapSize = 0;     // 0: no shadows
  // 0: one filtered comparison a pixel; above: two, interleaved between neighbouring pixels
  // to the softness of a 2x2 kernel of them.
  int shadowFilterRadius = 0;
};

// The graphics quality level the player picked, 0 (cheapest) to 2, switchable while running.
// Main provides one as a service in every run; the renderer reads it each frame.
class GraphicsQuality {
 public:
  static constexpr int kLevels = 3;

  explicit GraphicsQuality(int level = kLevels - 1) { SetLevel(level); }

  int level() const { return level_; }
  // Clamped to the levels there are.
  void SetLevel(int level);
  QualitySettings settings() const { return For(level_); }
  static QualitySettings For(int level);

 private:
  int level_ = kLevels - 1;
};

}  // namespace engine
