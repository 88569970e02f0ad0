/*
 * Checks the slider through simulated pointer input and direct calls, and the fill bar's geometry
 * on its own. OneSlider adds a slider to the UiHarness canvas and records what its handler hears,
 * so a case can compare both the final value and the exact sequence of notifications.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/ui_harness.h"

using engine::UiPlacement;
namespace ui = engine::ui;

namespace {

// A slider over canvas x 140..940 and 80 units tall: the handle center travels canvas
// x 180..900, screen x 90..450, on the screen row y = 480.
struct OneSlider : UiHarness {
  // Declared before slider so that it exists when the handler, which captures this, is created.
  std::vector<float> heard;
  engine::Slider& slider =
      ui::MakeSlider(canvas, "Volume", UiPlacement::Centered({0, 0}, {800, 80}),
                     [this](float v) { heard.push_back(v); });
  // The inverse of the slider's mapping: 0.25 is x = 180, 0.5 is 270, 0.75 is 360.
  static glm::vec2 At(float value) { return {90 + 360 * value, 480}; }
};

}  // namespace

TEST(Slider, FollowsThePointerFromPressThroughDragAndTellsTheHandler) {
  OneSlider h;
  h.Down(OneSlider::At(0.25f));
  EXPECT_FLOAT_EQ(h.slider.value(), 0.25f) << "a press jumps the handle to the pointer";
  h.Move(OneSlider::At(0.5f));
  h.Move({OneSlider::At(0.75f).x, 900});  // dragging keeps going when the finger drifts off
  // Far past the track's end at x = 450, so the value stops at 1.
  h.Move({2000, 480});
  h.Up({2000, 480});
  h.Move(OneSlider::At(0.1f));  // released: no longer follows
  // One entry for the press and one for each of three drags; the release at the same spot repeats
  // 1 and adds none.
  EXPECT_EQ(h.heard, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_FLOAT_EQ(h.slider.value(), 1.0f);
}

TEST(Slider, SettingTheValueInCodeTellsTheHandlerOfEachChangeOnly) {
  OneSlider h;
  h.slider.SetValue(0.3f);
  h.slider.SetValue(0.3f);
  h.slider.SetValue(7.0f);
  h.slider.SetValue(-1.0f);
  h.slider.SetValue(0.0f);
  // The second 0.3 is silent, 7 is clamped to 1 and -1 to 0, and the last 0 changes nothing.
  EXPECT_EQ(h.heard, (std::vector<float>{0.3f, 1.0f, 0.0f}));
  h.slider.SetValueWithoutNotify(0.6f);
  EXPECT_FLOAT_EQ(h.slider.value(), 0.6f);
  EXPECT_EQ(h.heard.size(), 3u);
}

TEST(Slider, NotInteractableIgnoresThePointer) {
  OneSlider h;
  h.slider.interactable = false;
  h.Down(OneSlider::At(0.8f));
  h.Move(OneSlider::At(0.9f));
  h.Up(OneSlider::At(0.9f));
  EXPECT_FLOAT_EQ(h.slider.value(), 0.0f);
  EXPECT_TRUE(h.heard.empty());
}

TEST(FillBar, FillIsClampedAndShrinksTheFilledPartAlongItsDirection) {
  engine::FillBar bar;
  const engine::UiBox box{{0, 0}, {200, 20}};
  bar.SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
  bar.SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);
  bar.SetFillAmount(0.25f);
  using D = engine::FillBar::Direction;
  struct Case {
    D direction;
    engine::UiBox filled;
  };
  const engine::UiBox tall{{0, 0}, {20, 200}};
  // A quarter of 200 is 50, measured from the starting end: RightToLeft keeps x 150..200. With y
  // upward, TopToBottom keeps y 150..200.
  const Case cases[] = {{D::LeftToRight, {{0, 0}, {50, 20}}},
                        {D::RightToLeft, {{150, 0}, {200, 20}}},
                        {D::BottomToTop, {{0, 0}, {20, 50}}},
                        {D::TopToBottom, {{0, 150}, {20, 200}}}};
  for (const Case& c : cases) {
    bar.direction = c.direction;
    const bool vertical = c.direction == D::BottomToTop || c.direction == D::TopToBottom;
    EXPECT_EQ(bar.FilledBox(vertical ? tall : box), c.filled) << static_cast<int>(c.direction);
  }
}
