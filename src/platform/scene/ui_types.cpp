/*
 * Binds the names a scene file uses for UI components and their fields to the C++ types and
 * members behind them. Each Add call pairs a component name with a lambda that describes the type
 * to a TypeBuilder, in one of three ways: Field points at a data member, Enum adds a table from
 * text to enumerator, and Property names a member function that takes the value. The strings are
 * the file format and the member pointers are the code, so either side can be renamed without the
 * other, but changing a string breaks the scenes that use it.
 */
#include "platform/render/camera.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/binding.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/platform_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_mirror.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/world_anchor.h"

namespace engine {

// SceneReader holds the registry as const, so reading a scene cannot add types: this has to run
// before a scene that uses these components is built.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<Canvas>("Canvas", [](TypeBuilder<Canvas>& t) {
    // The enum table is the whole vocabulary of the key: "MatchWidth" gives ScaleMode::MatchWidth,
    // and an enumerator without a row here cannot be named in a scene.
    t.Field("referenceSize", &Canvas::referenceSize)
        .Enum("scaleMode", &Canvas::scaleMode,
              {{"Fit", Canvas::ScaleMode::Fit},
               {"MatchWidth", Canvas::ScaleMode::MatchWidth},
               {"MatchHeight", Canvas::ScaleMode::MatchHeight}})
        .Field("sortOrder", &Canvas::sortOrder);
  });
  registry.Add<UiRect>("UiRect", [](TypeBuilder<UiRect>& t) {
    // "place" hands its value to UiRect::Place, while the keys after it reach single members. Five
    // of those are declared in UiPlacement and only "scale" in UiRect itself.
    t.Property("place", &UiRect::Place)
        .Field("anchorMin", &UiPlacement::anchorMin)
        .Field("anchorMax", &UiPlacement::anchorMax)
        .Field("pivot", &UiPlacement::pivot)
        .Field("position", &UiPlacement::position)
        .Field("size", &UiPlacement::size)
        .Field("scale", &UiRect::scale);
  });
  registry.Add<CanvasGroup>("CanvasGroup", [](TypeBuilder<CanvasGroup>& t) {
    // This "interactable" is CanvasGroup's own member; the key of the same name on Button and
    // Slider is bound to Pressable.
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksPresses", &CanvasGroup::blocksPresses);
  });
  registry.Add<Text>("Text", [](TypeBuilder<Text>& t) {
    // "raycastTarget" is declared in Widget, but a base's members are not picked up by themselves,
    // so each type that takes the key lists it again.
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Enum("hAlign", &Text::hAlign,
              {{"Left", Text::HAlign::Left},
               {"Center", Text::HAlign::Center},
               {"Right", Text::HAlign::Right}})
        .Enum("vAlign", &Text::vAlign,
              {{"Top", Text::VAlign::Top},
               {"Middle", Text::VAlign::Middle},
               {"Bottom", Text::VAlign::Bottom}})
        .Field("bold", &Text::bold)
        .Field("wrap", &Text::wrap)
        .Field("shrinkToFit", &Text::shrinkToFit)
        .Field("shadow", &Text::shadow)
        .Field("shadowColor", &Text::shadowColor)
        .Field("shadowOffset", &Text::shadowOffset)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor)
        .Field("raycastTarget", &Widget::raycastTarget);
  });
  registry.Add<Image>("Image", [](TypeBuilder<Image>& t) {
    // A new UiShape needs a row here before a scene can ask for it by name.
    t.Enum("shape", &Image::shape,
           {{"Panel", UiShape::Panel},
            {"Circle", UiShape::Circle},
            {"Coin", UiShape::Coin},
            {"Pause", UiShape::Pause},
            {"Home", UiShape::Home},
            {"Restart", UiShape::Restart},
            {"Play", UiShape::Play},
            {"MusicNote", UiShape::MusicNote},
            {"Star", UiShape::Star},
            {"Lock", UiShape::Lock},
            {"Close", UiShape::Close},
            {"Check", UiShape::Check},
            {"Gear", UiShape::Gear},
            {"Speaker", UiShape::Speaker},
            {"Plus", UiShape::Plus},
            {"Ball", UiShape::Ball}})
        .Field("color", &Image::color)
        .Field("rounding", &Image::rounding)
        .Field("gradientBottom", &Image::gradientBottom)
        .Field("edge", &Image::edge)
        .Field("edgeColor", &Image::edgeColor)
        .Field("gloss", &Image::gloss)
        .Field("border", &Image::border)
        .Field("borderColor", &Image::borderColor)
        .Field("shadow", &Image::shadow)
        .Field("shadowColor", &Image::shadowColor)
        .Field("iconScale", &Image::iconScale)
        .Field("texture", &Image::texture)
        .Field("spin", &Image::spin)
        .Field("raycastTarget", &Widget::raycastTarget);
  });
  registry.Add<Button>("Button", [](TypeBuilder<Button>& t) {
    // "onClick" has no data member to point at: it goes through AddListener, so what the scene
    // gives is handed over as a listener.
    t.Field("pressedScale", &Button::pressedScale)
        .Field("pressedDarken", &Button::pressedDarken)
        .Field("interactable", &Pressable::interactable)
        .Field("raycastTarget", &Widget::raycastTarget)
        .Property("onClick", &Button::AddListener);
  });
  registry.Add<Slider>("Slider", [](TypeBuilder<Slider>& t) {
    // "value" goes through SetValueWithoutNotify and not the plain member, so keep it a Property;
    // "onValueChanged" goes through AddListener, as "onClick" does on Button.
    t.Field("trackColor", &Slider::trackColor)
        .Field("fillColor", &Slider::fillColor)
        .Field("handleColor", &Slider::handleColor)
        .Field("handleRimColor", &Slider::handleRimColor)
        .Field("trackThickness", &Slider::trackThickness)
        .Field("interactable", &Pressable::interactable)
        .Property("value", &Slider::SetValueWithoutNotify)
        .Property("onValueChanged", &Slider::AddListener);
  });
  registry.Add<WorldAnchor>("WorldAnchor", [](TypeBuilder<WorldAnchor>& t) {
    t.Field("target", &WorldAnchor::target)
        .Field("camera", &WorldAnchor::camera)
        .Field("offset", &WorldAnchor::offset);
  });
  registry.Add<TextMirror>("TextMirror", [](TypeBuilder<TextMirror>& t) {
    t.Field("source", &TextMirror::source).Field("format", &TextMirror::format);
  });
  registry.Add<FillBar>("FillBar", [](TypeBuilder<FillBar>& t) {
    // "fill" is the amount and goes through SetFillAmount, whereas "fillColor" is a plain member;
    // "direction" takes "Radial" from the same table as the four straight directions.
    t.Enum("direction", &FillBar::direction,
           {{"LeftToRight", FillBar::Direction::LeftToRight},
            {"RightToLeft", FillBar::Direction::RightToLeft},
            {"BottomToTop", FillBar::Direction::BottomToTop},
            {"TopToBottom", FillBar::Direction::TopToBottom},
            {"Radial", FillBar::Direction::Radial}})
        .Field("backColor", &FillBar::backColor)
        .Field("fillColor", &FillBar::fillColor)
        .Field("rounding", &FillBar::rounding)
        .Field("padding", &FillBar::padding)
        .Field("ringThickness", &FillBar::ringThickness)
        .Property("fill", &FillBar::SetFillAmount);
  });
}

}  // namespace engine
