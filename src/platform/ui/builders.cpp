/*
 * Builds UI objects in code, styled mostly from UiStyle, so that screens share one look. Widgets
 * go through MakeObject, which creates a placed child of the given parent, and then add their own
 * components; a canvas is created without a parent. Larger widgets are put together from smaller
 * ones: both button builders start from MakeRaised and add a text or image child. The returned
 * references let callers adjust a widget after it is built.
 */
#include "platform/ui/builders.h"

#include <algorithm>
#include <utility>

#include "platform/core/engine.h"

namespace engine::ui {

namespace {

// The engine comes from the parent, so a widget is created by the same engine as the tree it
// joins. The UiRect is added before any other component.
GameObject& MakeObject(GameObject& parent, std::string name, const UiPlacement& place) {
  GameObject& object = parent.engine().CreateObject(std::move(name), &parent);
  object.AddComponent<UiRect>(place);
  return object;
}

void StyleText(Text& text, float fontSize) {
  text.fontSize = fontSize;
  text.color = UiStyle::kText;
  text.bold = true;
  text.shadow = true;
  text.shadowColor = UiStyle::kTextShadow;
  text.shadowOffset = {0.0f, -UiStyle::kTextShadowOffset};
}

// Common base of the text and icon buttons. Only the colors depend on `kind`; border, gloss,
// rounding and shadow are the same for both. Label and icon come back null, and each caller fills
// in the one it creates.
ButtonParts MakeRaised(GameObject& parent, std::string name, const UiPlacement& place,
                       std::function<void()> onPress, UiStyle::ButtonKind kind) {
  GameObject& object = MakeObject(parent, std::move(name), place);
  const UiStyle::ButtonColors colors = UiStyle::Colors(kind);
  Image& face = object.AddComponent<Image>();
  face.color = colors.top;
  face.gradientBottom = colors.bottom;
  face.edge = UiStyle::kButtonEdge;
  face.edgeColor = colors.edge;
  face.rounding = UiStyle::kButtonRounding;
  face.border = UiStyle::kBorder;
  face.borderColor = {1.0f, 1.0f, 1.0f, 0.22f};
  face.gloss = 0.16f;
  face.shadow = 18.0f;
  face.shadowColor = UiStyle::kShadow;
  Button& button = object.AddComponent<Button>();
  // An empty callback is not registered, because calling an empty std::function throws
  // std::bad_function_call.
  if (onPress) button.AddListener(std::move(onPress));
  return {button, face, nullptr, nullptr};
}

}  // namespace

Canvas& MakeCanvas(Engine& engine, std::string name, int sortOrder) {
  Canvas& canvas = engine.CreateObject(std::move(name)).AddComponent<Canvas>();
  canvas.sortOrder = sortOrder;
  return canvas;
}

UiRect& MakeGroup(GameObject& parent, std::string name, const UiPlacement& place) {
  // Needs no null check: MakeObject has just added the UiRect.
  return *MakeObject(parent, std::move(name), place).GetComponent<UiRect>();
}

Image& MakePanel(GameObject& parent, std::string name, const UiPlacement& place) {
  Image& panel = MakeObject(parent, std::move(name), place).AddComponent<Image>();
  panel.color = UiStyle::kPanelTop;
  panel.gradientBottom = UiStyle::kPanelBottom;
  panel.rounding = UiStyle::kPanelRounding;
  panel.border = UiStyle::kBorder;
  panel.borderColor = UiStyle::kPanelBorder;
  panel.shadow = UiStyle::kPanelShadow;
  panel.shadowColor = UiStyle::kShadow;
  return panel;
}

Image& MakeBackdrop(GameObject& parent, std::string name) {
  Image& backdrop = MakeObject(parent, std::move(name), UiPlacement::Fill()).AddComponent<Image>();
  backdrop.color = UiStyle::kBackdrop;
  return backdrop;
}

// Sets shape and color only; the icon button and the coin counter adjust the returned image
// further.
Image& MakeImage(GameObject& parent, std::string name, const UiPlacement& place, UiShape shape,
                 const glm::vec4& color) {
  Image& image = MakeObject(parent, std::move(name), place).AddComponent<Image>();
  image.shape = shape;
  image.color = color;
  return image;
}

Text& MakeText(GameObject& parent, std::string name, std::string text, const UiPlacement& place,
               float fontSize, Text::HAlign align) {
  Text& label = MakeObject(parent, std::move(name), place).AddComponent<Text>();
  StyleText(label, fontSize);
  label.text = std::move(text);
  label.hAlign = align;
  return label;
}

ButtonParts MakeButton(GameObject& parent, std::string name, std::string label,
                       const UiPlacement& place, std::function<void()> onPress,
                       UiStyle::ButtonKind kind) {
  ButtonParts parts = MakeRaised(parent, std::move(name), place, std::move(onPress), kind);
  // The label centers on the face, above the lip.
  parts.label =
      &MakeText(parts.object(), "Label", std::move(label),
                UiPlacement::Inset(24, UiStyle::kButtonEdge, 24, 0), UiStyle::kButtonTextSize);
  return parts;
}

ButtonParts MakeIconButton(GameObject& parent, std::string name, UiShape icon,
                           const UiPlacement& place, std::function<void()> onPress,
                           UiStyle::ButtonKind kind) {
  ButtonParts parts = MakeRaised(parent, std::move(name), place, std::move(onPress), kind);
  // Inset by the edge height like a text button's label, so the icon centers on the face and not
  // on face and lip together.
  Image& glyph = MakeImage(parts.object(), "Icon",
                           UiPlacement::Inset(0, UiStyle::kButtonEdge, 0, 0), icon, UiStyle::kText);
  glyph.iconScale = 0.55f;
  glyph.shadow = 4.0f;
  glyph.shadowColor = UiStyle::kTextShadow;
  // The icon lies over the button's face, so it is kept from being the target of a press meant for
  // the button.
  glyph.raycastTarget = false;
  parts.icon = &glyph;
  return parts;
}

FillBar& MakeFillBar(GameObject& parent, std::string name, const UiPlacement& place,
                     const glm::vec4& color, FillBar::Direction direction) {
  FillBar& bar = MakeObject(parent, std::move(name), place).AddComponent<FillBar>();
  bar.direction = direction;
  bar.backColor = UiStyle::kBarBack;
  bar.fillColor = color;
  // Half the shorter side gives round ends whichever way the bar runs: 400 by 40 gives 20. It is
  // worked out once from the placement's size, so that size must be the bar's real one.
  bar.rounding = 0.5f * std::min(place.size.x, place.size.y);
  bar.padding = 6.0f;
  return bar;
}

Slider& MakeSlider(GameObject& parent, std::string name, const UiPlacement& place,
                   std::function<void(float)> onChange) {
  Slider& slider = MakeObject(parent, std::move(name), place).AddComponent<Slider>();
  slider.trackColor = UiStyle::kBarBack;
  slider.fillColor = UiStyle::kAccent.top;
  slider.handleRimColor = UiStyle::kAccent.edge;
  // As with buttons, an empty callback is not registered.
  if (onChange) slider.AddListener(std::move(onChange));
  return slider;
}

CoinCounter MakeCoinCounter(GameObject& parent, std::string name, const UiPlacement& place,
                            int coins) {
  GameObject& object = MakeObject(parent, std::move(name), place);
  Image& back = object.AddComponent<Image>();
  back.color = UiStyle::kInsetTop;
  back.gradientBottom = UiStyle::kInsetBottom;
  // A radius far larger than the counter itself asks for fully round ends without working it out
  // from the height.
  back.rounding = 1e4f;
  back.border = UiStyle::kBorder;
  back.borderColor = UiStyle::kPanelBorder;
  back.raycastTarget = false;
  // The coin overhangs the pill's left end a little, as a badge.
  const float side = place.size.y * 1.15f;
  // Everything here follows from the placement's height, which must therefore be set: at 80 the
  // coin's side is 92, it shifts 18.4 to the left, and the amount starts 78.2 in. Change the shift
  // and that inset together, or the digits may run under the coin.
  Image& coin =
      MakeImage(object, "Coin", UiPlacement::Pinned({0, 0.5f}, {-side * 0.2f, 0}, {side, side}),
                UiShape::Coin);
  coin.raycastTarget = false;
  // The number is written once, as plain digits (12500 reads "12500"); a later change has to go
  // through the returned text.
  Text& amount = MakeText(object, "Amount", std::to_string(coins),
                          UiPlacement::Inset(side * 0.85f, 0, 36, 0), UiStyle::kCounterSize);
  return {back, coin, amount};
}

}  // namespace engine::ui
