#pragma once

#include <imgui.h>

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/ui_box.h"

namespace engine {

class Texture;

// How enclosing widgets change the look of everything drawn inside them.
struct UiTint {
  float alpha = 1.0f;   // group opacity
  float grey = 0.0f;    // 1 = fully desaturated (a control that takes no presses)
  float darken = 0.0f;  // 0..1 towards black (a control held down)
};

// Draws UI shapes given in canvas units (y up) into an ImDrawList (pixels, y down). It carries
// the tint and the zoom of the widgets being drawn, so a held button shrinks with its label.
class UiPainter {
 public:
  // What a draw list names a texture by; without one no texture is drawn.
  using TextureIds = std::function<ImTextureID(const Texture&)>;

  UiPainter(ImDrawList& list, const glm::vec2& windowSize, float canvasScale,
            const ImFont* boldFont, const ImFont* regularFont, TextureIds textureIds = {});

  ImDrawList& list() const { return *list_; }
  // The font for text, or null when there is no font atlas (no text is drawn then).
  const ImFont* font(bool bold) const { return bold ? bold_ : regular_; }

  const UiTint& tint() const { return tint_; }
  void SetTint(const UiTint& tint) { tint_ = tint; }
  // Scales everything drawn from now on by `factor` about `origin` (canvas units), on top of
  // the zoom already set. Save the previous with zoom() and give it back with SetZoom().
  struct Zoom {
    glm::vec2 offset{0.0f};
    float factor = 1.0f;
  };
  const Zoom& zoom() const { return zoom_; }
  void SetZoom(const Zoom& zoom) { zoom_ = zoom; }
  void ZoomAbout(const glm::vec2& origin, float factor);

  // --- conversions
  ImVec2 ToPixels(const glm::vec2& canvasPoint) const;
  float ToPixels(float canvasLength) const { return canvasLength * zoom_.factor * scale_; }
  // Top-left and bottom-right corners in pixels.
  ImVec2 PixelMin(const UiBox& box) const { return ToPixels({box.min.x, box.max.y}); }
  ImVec2 PixelMax(const UiBox& box) const { return ToPixels({box.max.x, box.min.y}); }
  // The color as drawn under the current tint.
  ImU32 Color(const glm::vec4& color) const;

  // --- shapes in canvas units
  // `rounding` is clamped to half the shorter side, so a large value gives a pill.
  void FillBox(const UiBox& box, const glm::vec4& color, float rounding = 0,
               ImDrawFlags corners = ImDrawFlags_RoundCornersAll) const;
  // A vertical gradient from `top` to `bottom`; the alpha is the top color's.
  void FillBoxGradient(const UiBox& box, const glm::vec4& top, const glm::vec4& bottom,
                       float rounding = 0, ImDrawFlags corners = ImDrawFlags_RoundCornersAll) const;
  void FillCircle(const glm::vec2& center, float radius, const glm::vec4& color) const;
  void FillCircleGradient(const glm::vec2& center, float radius, const glm::vec4& top,
                          const glm::vec4& bottom) const;
  void StrokeCircle(const glm::vec2& center, float radius, const glm::vec4& color,
                    float width) const;
  void StrokeBox(const UiBox& box, const glm::vec4& color, float rounding, float width) const;
  // A blurred-looking shadow under a box, spread over `size` units and dropped `size` / 2.
  void SoftShadow(const UiBox& box, const glm::vec4& color, float rounding, float size) const;
  // A white sheen over the upper part of a box, fading out downwards.
  void Gloss(const UiBox& box, float strength, float rounding) const;

  // --- pictures: each false, drawing nothing, where textures cannot be drawn
  bool drawsTextures() const { return static_cast<bool>(textureIds_); }
  // The texture upright over the box, multiplied by `color`.
  bool Picture(const UiBox& box, const Texture& texture, const glm::vec4& color,
               float rounding = 0) const;
  // The texture's largest centered circle over the disc.
  bool PictureDisc(const glm::vec2& center, float radius, const Texture& texture,
                   const glm::vec4& color) const;
  // A sphere-mapped texture (see SphereDirection) on a lit ball seen a little from above, its
  // seam behind it, turned `spin` turns about its axis.
  bool PictureBall(const glm::vec2& center, float radius, const Texture& texture,
                   const glm::vec4& color, float spin = 0) const;

  // --- shapes in pixels, for icons and text
  // A polygon that every point of can see `center` (convex shapes, stars), with smooth edges.
  void FillFan(const ImVec2& center, const std::vector<ImVec2>& points, ImU32 color) const;
  // Recolors the vertices written since `firstVertex` with a vertical gradient between the
  // pixel rows `top` and `bottom`, keeping their alpha.
  void ShadeVertical(int firstVertex, float top, float bottom, ImU32 topColor,
                     ImU32 bottomColor) const;
  // Scales the alpha of the vertices written since `firstVertex` from `topAlpha` at the pixel
  // row `top` to `bottomAlpha` at `bottom`.
  void FadeVertical(int firstVertex, float top, float bottom, float topAlpha,
                    float bottomAlpha) const;

 private:
  float ClampRounding(const UiBox& box, float rounding) const;
  // A control that takes no presses greys what it draws; a texture's own colors are faded
  // towards grey by a layer over them.
  void GreyOver(const glm::vec2& center, float radius) const;

  ImDrawList* list_;
  glm::vec2 windowSize_;
  float scale_;
  const ImFont* bold_;
  const ImFont* regular_;
  TextureIds textureIds_;
  UiTint tint_;
  Zoom zoom_;
};

}  // namespace engine
