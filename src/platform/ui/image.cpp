/*
 * Draws a shape into the box it is given, as a picture, a flat panel or disc, or an icon. Paint
 * first offers the box to PaintTexture, and a false return sends it on to the flat painters or
 * DrawIcon. Layers go down back to front, shadow first and border last, since later draws cover
 * earlier ones.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/ui/icons.h"
#include "platform/ui/ui_painter.h"

namespace engine {

bool Image::PaintTexture(UiPainter& painter, const UiBox& box) const {
  // Decided before anything is drawn, so a false return leaves no shadow behind for Paint to draw
  // a second time.
  if (!texture || !painter.drawsTextures()) return false;
  const UiBox square = CenteredSquare(box);
  const float radius = 0.5f * square.size().x;
  switch (shape) {
    case UiShape::Panel:
      if (shadow > 0) painter.SoftShadow(box, shadowColor, rounding, shadow);
      painter.Picture(box, *texture, color, rounding);
      if (border > 0) painter.StrokeBox(box, borderColor, rounding, border);
      return true;
    case UiShape::Circle:
      // The rounding exceeds the square's half side; the boxes SoftShadow draws clamp it, so the
      // shadow stays round.
      if (shadow > 0) painter.SoftShadow(square, shadowColor, radius + shadow, shadow);
      painter.PictureDisc(square.center(), radius, *texture, color);
      if (border > 0) painter.StrokeCircle(square.center(), radius, borderColor, border);
      return true;
    case UiShape::Ball: {
      const UiBox icon = square.ScaledAbout(square.center(), iconScale);
      if (shadow > 0) {
        const glm::vec2 drop(0.0f, -shadow);
        DrawIcon(painter, shape, {icon.min + drop, icon.max + drop}, shadowColor, true);
      }
      painter.PictureBall(icon.center(), 0.5f * icon.size().x, *texture, color, spin);
      return true;
    }
    default:
      return false;
  }
}

void Image::Paint(UiPainter& painter, const UiBox& box) const {
  if (PaintTexture(painter, box)) return;
  switch (shape) {
    case UiShape::Panel:
      PaintPanel(painter, box);
      return;
    case UiShape::Circle:
      PaintCircle(painter, box);
      return;
    default:
      break;
  }
  const UiBox square = CenteredSquare(box);
  const UiBox icon = square.ScaledAbout(square.center(), iconScale);
  if (shadow > 0) {
    const glm::vec2 drop(0.0f, -shadow);
    DrawIcon(painter, shape, {icon.min + drop, icon.max + drop}, shadowColor, true);
  }
  DrawIcon(painter, shape, icon, color);
}

void Image::PaintPanel(UiPainter& painter, const UiBox& box) const {
  if (shadow > 0) painter.SoftShadow(box, shadowColor, rounding, shadow);
  UiBox face = box;
  if (edge > 0) {
    painter.FillBox(box, edgeColor, rounding);
    // The y axis points up, so this raises the face's bottom: in a box from 0 to 100 with edge 8,
    // the lip shows from 0 to 8 under a face from 8 to 100.
    face.min.y += edge;
  }
  if (gradientBottom) {
    painter.FillBoxGradient(face, color, *gradientBottom, rounding);
  } else {
    painter.FillBox(face, color, rounding);
  }
  // Drawn before the border and inset by it. A border wider than the rounding gives a negative
  // radius, which is clamped to 0.
  if (gloss > 0) painter.Gloss(face.Inflated(-border), gloss, rounding - border);
  if (border > 0) painter.StrokeBox(face, borderColor, rounding, border);
}

void Image::PaintCircle(UiPainter& painter, const UiBox& box) const {
  const UiBox square = CenteredSquare(box);
  const glm::vec2 center = square.center();
  const float radius = 0.5f * square.size().x;
  if (shadow > 0) painter.SoftShadow(square, shadowColor, radius + shadow, shadow);
  if (gradientBottom) {
    painter.FillCircleGradient(center, radius, color, *gradientBottom);
  } else {
    painter.FillCircle(center, radius, color);
  }
  if (border > 0) painter.StrokeCircle(center, radius, borderColor, border);
}

}  // namespace engine
