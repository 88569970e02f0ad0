/*
 * Checks the arithmetic that turns placements into boxes, first for a bare placement in a given
 * parent, then for a canvas fitted to a window, and last for trees of objects. Boxes are written
 * as minimum and maximum corners with y pointing up, so the top of a window has the larger y.
 * Canvas boxes are in reference units, and screen boxes are those multiplied by the canvas scale.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui_layout.h"
#include "ui/ui_harness.h"

using engine::Canvas;
using engine::UiBox;
using engine::UiPlacement;
using engine::UiRect;

namespace {

void ExpectBox(const UiBox& actual, const UiBox& expected, const std::string& what) {
  // The small tolerance absorbs float rounding in sizes such as 3413.333.
  EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f) << what;
  EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f) << what;
  EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f) << what;
  EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f) << what;
}

}  // namespace

TEST(UiPlacement, AnchorsStretchOrPinInsideTheParent) {
  const UiBox parent{{0, 0}, {1000, 2000}};
  struct Case {
    const char* what;
    UiPlacement place;
    float unit;
    UiBox expected;
  };
  // The braces give the lower anchor, upper anchor, pivot, offset and size. Pinned uses one point
  // as both anchor and pivot: top-left is (0, 2000) plus (20, -30), so the box's own top-left
  // corner lands on (20, 1970). Where anchors stretch, size is added to the span: 250 to 750 is
  // 500 wide, less 20 is 480, giving 260 to 740. Inset takes left, bottom, right, top.
  const Case cases[] = {
      {"centered", UiPlacement::Centered({0, 0}, {200, 100}), 1, {{400, 950}, {600, 1050}}},
      {"top-left corner",
       UiPlacement::Pinned({0, 1}, {20, -30}, {100, 50}),
       1,
       {{20, 1920}, {120, 1970}}},
      {"bottom-right corner",
       UiPlacement::Pinned({1, 0}, {-10, 10}, {100, 50}),
       1,
       {{890, 10}, {990, 60}}},
      {"inset stretch", UiPlacement::Inset(10, 20, 30, 40), 1, {{10, 20}, {970, 1960}}},
      {"top band", UiPlacement::TopBand(100, 10), 1, {{0, 1890}, {1000, 1990}}},
      {"bottom band", UiPlacement::BottomBand(100), 1, {{0, 0}, {1000, 100}}},
      {"stretch on x only",
       {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, 80}},
       1,
       {{260, 960}, {740, 1040}}},
      {"off-center pivot",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {200, 100}},
       1,
       {{300, 1000}, {500, 1100}}},
      {"sizes and offsets in a scaled parent",
       UiPlacement::Centered({10, 0}, {100, 50}),
       2,
       {{420, 950}, {620, 1050}}},
  };
  // The unit multiplies offsets and sizes but not the parent: with 2, an offset of 10 moves the
  // center from 500 to 520, and a width of 100 becomes 200.
  for (const Case& c : cases) ExpectBox(c.place.Resolve(parent, c.unit), c.expected, c.what);
}

TEST(CanvasScaling, ReferenceCanvasFitsAnyWindowAndCoversIt) {
  struct Case {
    glm::vec2 window;
    Canvas::ScaleMode mode;
    float scale;
    glm::vec2 canvasSize;
  };
  // Fit takes the smaller of the two ratios to 1080 x 1920. For 1920 x 1080 these are 1.78 and
  // 0.5625, so the canvas becomes 1920 / 0.5625 = 3413.33 wide and keeps its full height. The
  // matching modes use one ratio, even if the other side then falls short of the reference, as
  // with 607.5.
  const Case cases[] = {
      {{1080, 1920}, Canvas::ScaleMode::Fit, 1.0f, {1080, 1920}},
      {{540, 960}, Canvas::ScaleMode::Fit, 0.5f, {1080, 1920}},
      {{1080, 2400}, Canvas::ScaleMode::Fit, 1.0f, {1080, 2400}},  // taller phone: more height
      {{1920, 1080}, Canvas::ScaleMode::Fit, 0.5625f, {3413.333f, 1920}},
      {{1920, 1080}, Canvas::ScaleMode::MatchWidth, 1920.0f / 1080, {1080, 607.5f}},
      {{1000, 1920}, Canvas::ScaleMode::MatchHeight, 1.0f, {1000, 1920}},
  };
  Canvas canvas;
  for (const Case& c : cases) {
    canvas.scaleMode = c.mode;
    const std::string what = std::to_string(c.window.x) + "x" + std::to_string(c.window.y);
    EXPECT_NEAR(canvas.ScaleFor(c.window), c.scale, 1e-4f) << what;
    const UiBox box = canvas.BoxFor(c.window);
    EXPECT_NEAR(box.size().x, c.canvasSize.x, 0.01f) << what;
    EXPECT_NEAR(box.size().y, c.canvasSize.y, 0.01f) << what;
    // Canvas width times scale gives back the window width, so no strip is left uncovered at the
    // sides.
    EXPECT_NEAR(box.size().x * canvas.ScaleFor(c.window), c.window.x, 0.01f) << what;
  }
}

TEST(UiLayout, CornersStayInTheirCornersAndBandsSpanAnyWindow) {
  UiHarness h;
  auto& corner = h.engine.CreateObject("Corner", &h.canvas);
  auto& cornerRect =
      corner.AddComponent<UiRect>(UiPlacement::Pinned({1, 1}, {-48, -48}, {140, 140}));
  auto& band = h.engine.CreateObject("Band", &h.canvas);
  auto& bandRect = band.AddComponent<UiRect>();
  bandRect.Place(UiPlacement::BottomBand(200));
  // A plain grouping object without a placement passes its parent's box through.
  auto& group = h.engine.CreateObject("Group", &band);
  auto& inner = h.engine.CreateObject("Inner", &group);
  // Its box comes from the band, through the group: 1080 x 200 less 10 on each side is 10 to 1070
  // by 10 to 190, halved on screen.
  auto& innerRect = inner.AddComponent<UiRect>(UiPlacement::Inset(10, 10, 10, 10));

  // The right edge is 1080 - 48 = 1032 and the left 1032 - 140 = 892; at half scale that is 446 to
  // 516.
  ExpectBox(*cornerRect.ScreenBox({540, 960}), {{446, 866}, {516, 936}}, "corner, portrait");
  ExpectBox(*cornerRect.CanvasBox({540, 960}), {{892, 1732}, {1032, 1872}}, "corner, canvas");
  ExpectBox(*bandRect.ScreenBox({540, 960}), {{0, 0}, {540, 100}}, "band, portrait");
  ExpectBox(*innerRect.ScreenBox({540, 960}), {{5, 5}, {535, 95}}, "inset in a group");

  const float s = 0.5625f;  // landscape 1920 x 1080: the reference height fits
  // 188 is the margin of 48 plus the size of 140, so both shrink with the scale while the corner
  // stays at the window's edge.
  ExpectBox(*cornerRect.ScreenBox({1920, 1080}),
            {{1920 - 188 * s, 1080 - 188 * s}, {1920 - 48 * s, 1080 - 48 * s}},
            "corner, landscape");
  ExpectBox(*bandRect.ScreenBox({1920, 1080}), {{0, 0}, {1920, 200 * s}}, "band, landscape");

  // Without an explicit size the engine's Screen is used.
  h.screen = {1920, 1080, false};
  ExpectBox(*bandRect.ScreenBox(), {{0, 0}, {1920, 200 * s}}, "band, from the Screen service");
}

TEST(UiLayout, ScaleZoomsTheBoxAndEverythingInsideAboutThePivot) {
  UiHarness h;
  auto& popup = h.engine.CreateObject("Popup", &h.canvas);
  auto& popupRect = popup.AddComponent<UiRect>(UiPlacement::Centered({0, 0}, {800, 400}));
  auto& child = h.engine.CreateObject("Child", &popup);
  auto& childRect = child.AddComponent<UiRect>(UiPlacement::Pinned({0, 0}, {20, 20}, {100, 100}));
  // Unscaled, the popup spans x 140 to 940. Half of that about its center at 540 gives 340 to 740.
  popupRect.scale = 0.5f;
  ExpectBox(*popupRect.CanvasBox({1080, 1920}), {{340, 860}, {740, 1060}}, "popup");
  // The child's offset and size are halved too: 340 + 10 = 350, and 100 units become 50.
  ExpectBox(*childRect.CanvasBox({1080, 1920}), {{350, 870}, {400, 920}}, "child");
}

TEST(UiLayout, ObjectsOutsideACanvasHaveNoBox) {
  UiHarness h;
  auto& loose = h.engine.CreateObject("Loose");
  auto& rect = loose.AddComponent<UiRect>(UiPlacement::Fill());
  // With no canvas above it there is no scale to apply, so the result is empty and must be checked
  // before it is dereferenced.
  EXPECT_FALSE(rect.ScreenBox().has_value());
  EXPECT_FALSE(h.ui.ScreenCenter(loose).has_value());
}
