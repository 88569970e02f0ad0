#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_placement.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_shape.h"
#include "platform/ui/ui_style.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Short ways to build screens in the game's style. Every object made here carries a UiRect
// with the given placement; the caller adjusts fields afterwards as needed.
namespace engine::ui {

// A root object with a Canvas on the 1080 x 1920 reference canvas.
Canvas& MakeCanvas(Engine& engine, std::string name, int sortOrder = 0);

// A placed object that draws nothing, to group and lay out others.
UiRect& MakeGroup(GameObject& parent, std::string name, const UiPlacement& place);

// A rounded navy panel with a soft shadow.
Image& MakePanel(GameObject& parent, std::string name, const UiPlacement& place);
// A dim layer over the whole parent that keeps presses from reaching what is behind a popup.
Image& MakeBackdrop(GameObject& parent, std::string name);
Image& MakeImage(GameObject& parent, std::string name, const UiPlacement& place, UiShape shape,
                 const glm::vec4& color = UiStyle::kText);
// White bold text with a soft shadow.
Text& MakeText(GameObject& parent, std::string name, std::string text, const UiPlacement& place,
               float fontSize = UiStyle::kBodySize, Text::HAlign align = Text::HAlign::Center);

struct ButtonParts {
  Button& button;
  Image& face;
  Text* label;  // the "Label" child of a text button
  Image* icon;  // the "Icon" child of an icon button
  GameObject& object() const { return button.gameObject(); }
};
// A raised button with a text label; `onPress` may be empty.
ButtonParts MakeButton(GameObject& parent, std::string name, std::string label,
                       const UiPlacement& place, std::function<void()> onPress,
                       UiStyle::ButtonKind kind = UiStyle::ButtonKind::Accent);
// A raised button showing an icon.
ButtonParts MakeIconButton(GameObject& parent, std::string name, UiShape icon,
                           const UiPlacement& place, std::function<void()> onPress,
                           UiStyle::ButtonKind kind = UiStyle::ButtonKind::Secondary);

FillBar& MakeFillBar(GameObject& parent, std::string name, const UiPlacement& place,
                     const glm::vec4& color = UiStyle::kBarFill,
                     FillBar::Direction direction = FillBar::Direction::LeftToRight);
Slider& MakeSlider(GameObject& parent, std::string name, const UiPlacement& place,
                   std::function<void(float)> onChange = {});

struct CoinCounter {
  Image& back;
  Image& coin;
  Text& amount;
  GameObject& object() const { return back.gameObject(); }
};
// A pill with a coin icon on its left end and the amount beside it.
CoinCounter MakeCoinCounter(GameObject& parent, std::string name, const UiPlacement& place,
                            int coins = 0);

}  // namespace engine::ui
