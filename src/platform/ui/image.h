#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/ui/ui_shape.h"
#include "platform/ui/widget.h"

namespace engine {

class Texture;

// A colored shape: panels, backgrounds, button faces and icons.
class Image : public Behaviour<Image, Widget> {
 public:
  UiShape shape = UiShape::Panel;
  glm::vec4 color{1.0f};
  // Panel: corner radius in reference units (clamped to half the shorter side).
  float rounding = 0.0f;
  // Panel, Circle: the color at the bottom; `color` is the color at the top.
  std::optional<glm::vec4> gradientBottom;
  // Panel: a lip of `edge` units under the face in `edgeColor`, the raised look of a button.
  float edge = 0.0f;
  glm::vec4 edgeColor{0.0f, 0.0f, 0.0f, 0.35f};
  // Panel: the strength (0..1) of a white sheen over the upper half of the face.
  float gloss = 0.0f;
  // Panel, Circle: a border inside the box.
  float border = 0.0f;
  glm::vec4 borderColor{1.0f, 1.0f, 1.0f, 0.25f};
  // A soft drop shadow spreading `shadow` units (Panel, Circle) or an offset copy of the icon.
  float shadow = 0.0f;
  glm::vec4 shadowColor{0.0f, 0.0f, 0.05f, 0.35f};
  // Icons: the fraction of the square they fill.
  float iconScale = 1.0f;
  // A picture, multiplied by `color`, in place of the flat face: a Panel shows it upright
  // over its box, a Circle its centered disc, a Ball wraps a sphere-mapped texture round the
  // ball, turned `spin` turns. Other shapes, and a run that draws no textures, draw as before.
  std::shared_ptr<const Texture> texture;
  float spin = 0.0f;

  void Paint(UiPainter& painter, const UiBox& box) const override;

 private:
  void PaintPanel(UiPainter& painter, const UiBox& box) const;
  void PaintCircle(UiPainter& painter, const UiBox& box) const;
  // The picture over the shape, or false where it cannot be drawn.
  bool PaintTexture(UiPainter& painter, const UiBox& box) const;
};

}  // namespace engine
