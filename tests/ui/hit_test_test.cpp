/*
 * Checks which object receives a press when widgets overlap, and what takes a widget out of the
 * running. Most tests start from two overlapping buttons with click counters, change one property,
 * then compare the hit object and the counters after a tap. Together they separate two ideas:
 * whether something blocks the pointer, and whether it reacts to it.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "ui/ui_harness.h"

using engine::CanvasGroup;
using engine::GameObject;
using engine::UiPlacement;
namespace ui = engine::ui;

namespace {

// Two buttons overlapping in the middle of the screen: Back is drawn first, Front over it.
// Back spans canvas x 140..740, Front 340..940, both y 860..1060.
struct Overlap : UiHarness {
  int backClicks = 0, frontClicks = 0;
  // Declared before the front button on purpose: members are built in this order, and the later
  // sibling ends up on top.
  ui::ButtonParts back =
      ui::MakeButton(canvas, "Back", "Back", UiPlacement::Centered({-100, 0}, {600, 200}),
                     [this] { ++backClicks; });
  ui::ButtonParts front =
      ui::MakeButton(canvas, "Front", "Front", UiPlacement::Centered({100, 0}, {600, 200}),
                     [this] { ++frontClicks; });
  // Pixels are half of canvas units: x 270 is 540, inside both ranges; 100 is 200, left of where
  // Front begins; 440 is 880, right of where Back ends.
  const glm::vec2 both{270, 480};       // screen pixels inside both
  const glm::vec2 backOnly{100, 480};   // inside Back only
  const glm::vec2 frontOnly{440, 480};  // inside Front only
  const glm::vec2 empty{270, 100};
};

}  // namespace

TEST(HitTest, TheLaterSiblingIsOnTopWhereTheyOverlap) {
  Overlap h;
  // The hit is the button's object and not its label, although the label is drawn over it.
  EXPECT_EQ(h.ui.HitTest(h.both), &h.front.object());
  EXPECT_EQ(h.ui.HitTest(h.backOnly), &h.back.object());
  EXPECT_EQ(h.ui.HitTest(h.empty), nullptr);
  h.Tap(h.both);
  EXPECT_EQ(h.frontClicks, 1);
  EXPECT_EQ(h.backClicks, 0);
}

TEST(HitTest, HiddenWidgetsAndWidgetsUnderAHiddenParentTakeNoPress) {
  Overlap h;
  h.front.object().SetActive(false);
  EXPECT_EQ(h.ui.HitTest(h.both), &h.back.object()) << "the press reaches what was under it";
  EXPECT_EQ(h.ui.HitTest(h.frontOnly), nullptr);
  h.Tap(h.frontOnly);
  EXPECT_EQ(h.frontClicks, 0);

  // The group has no placement of its own. The nested button sits 600 units below the middle,
  // clear of the other two, so nothing else can be hit there once it is hidden.
  GameObject& group = h.engine.CreateObject("Group", &h.canvas);
  int inner = 0;
  auto nested = ui::MakeButton(group, "Nested", "Nested",
                               UiPlacement::Centered({0, -600}, {400, 200}), [&] { ++inner; });
  // Taken while the button is showing, and used again after its parent is hidden.
  const glm::vec2 at = h.Center(nested.object());
  EXPECT_TRUE(h.ui.CanPress(nested.object()));
  group.SetActive(false);
  EXPECT_EQ(h.ui.HitTest(at), nullptr);
  EXPECT_FALSE(h.ui.CanPress(nested.object()));
  h.Tap(at);
  EXPECT_EQ(inner, 0);
}

TEST(HitTest, ANotInteractableButtonTakesNoPressButBlocksWhatIsUnder) {
  Overlap h;
  h.front.button.interactable = false;
  // The hit test ignores interactable, which is why the press stops here and does not fall through
  // to Back.
  EXPECT_EQ(h.ui.HitTest(h.both), &h.front.object());
  h.Tap(h.both);
  h.Tap(h.frontOnly);
  EXPECT_EQ(h.frontClicks, 0);
  EXPECT_EQ(h.backClicks, 0) << "the greyed button still covers the one under it";
  EXPECT_FALSE(h.ui.CanPress(h.front.object()));
  EXPECT_FALSE(h.front.button.Click());
  EXPECT_EQ(h.frontClicks, 0);

  h.front.button.interactable = true;
  h.Tap(h.both);
  EXPECT_EQ(h.frontClicks, 1);
}

TEST(HitTest, ChildrenAreOnTopOfTheirParentAndPassPressesToTheirButton) {
  Overlap h;
  // The label of a button is drawn over it but lets presses fall through to the button;
  // an icon that is a raycast target takes the press on behalf of the button it sits in.
  EXPECT_FALSE(h.back.label->raycastTarget);
  // Pinned to the left edge of Back, it covers canvas x 140 to 240. Front begins at 340, so it
  // cannot be what is hit.
  auto& badge =
      ui::MakeImage(h.back.object(), "Badge", UiPlacement::Pinned({0, 0.5f}, {0, 0}, {100, 100}),
                    engine::UiShape::Star);
  const glm::vec2 onBadge = h.Center(badge.gameObject());
  EXPECT_EQ(h.ui.HitTest(onBadge), &badge.gameObject());
  h.Tap(onBadge);
  // The badge has no handler of its own, so the click must have been passed up to the button that
  // contains it.
  EXPECT_EQ(h.backClicks, 1);
}

TEST(HitTest, AHigherSortOrderCanvasIsOnTopWhateverTheCreationOrder) {
  Overlap h;
  auto& overlay = ui::MakeCanvas(h.engine, "Overlay", -1);
  int overlayClicks = 0;
  ui::MakeButton(overlay.gameObject(), "Cover", "Cover", UiPlacement::Fill(),
                 [&] { ++overlayClicks; });
  h.Tap(h.both);
  EXPECT_EQ(h.frontClicks, 1) << "a lower order canvas stays underneath though made later";
  // Changing the order takes effect on the next tap. The cover fills the canvas, so from here on
  // it catches presses meant for either button.
  overlay.sortOrder = 5;
  h.Tap(h.both);
  EXPECT_EQ(overlayClicks, 1);
  EXPECT_EQ(h.frontClicks, 1);
  // Being covered is enough to make a button unpressable, though it is itself shown and
  // interactable. Hiding the covering canvas undoes that.
  EXPECT_FALSE(h.ui.CanPress(h.front.object()));
  overlay.gameObject().SetActive(false);
  EXPECT_TRUE(h.ui.CanPress(h.front.object()));
}

TEST(HitTest, ScaledBoxesAreHitWhereTheyAreDrawn) {
  Overlap h;
  h.front.object().GetComponent<engine::UiRect>()->scale = 0.5f;  // now canvas x 490..790
  EXPECT_EQ(h.ui.HitTest({200, 480}), &h.back.object()) << "was under Front before it shrank";
  // x 380 is 760 in canvas units, inside the shrunken Front but past the end of Back at 740. The
  // next point, 880, was in Front before it shrank and is now in neither.
  EXPECT_EQ(h.ui.HitTest({380, 480}), &h.front.object());
  EXPECT_EQ(h.ui.HitTest({440, 480}), nullptr);
}

TEST(CanvasGroup, NotInteractableGreysEveryControlInsideWhichStillBlocks) {
  Overlap h;
  auto& group = h.front.object().AddComponent<CanvasGroup>();
  group.interactable = false;
  EXPECT_FALSE(h.front.button.IsInteractable());
  h.Tap(h.both);
  // The sum covers both failures at once: a greyed button that fires, and a press that slips
  // through to Back.
  EXPECT_EQ(h.frontClicks + h.backClicks, 0);
  group.SetEnabled(false);
  EXPECT_TRUE(h.front.button.IsInteractable()) << "a disabled group has no say";
}

TEST(CanvasGroup, NotBlockingLetsPressesThroughToWhatIsUnder) {
  Overlap h;
  auto& group = h.front.object().AddComponent<CanvasGroup>();
  group.blocksPresses = false;
  // Unlike interactable, this flag takes the button out of the hit test, so Back is found although
  // Front is still shown.
  EXPECT_EQ(h.ui.HitTest(h.both), &h.back.object());
  h.Tap(h.both);
  EXPECT_EQ(h.backClicks, 1);
  EXPECT_EQ(h.frontClicks, 0);
}

TEST(CanvasGroup, GroupsHigherUpTheTreeApplyToDescendants) {
  UiHarness h;
  auto& screen = ui::MakeGroup(h.canvas, "Screen", UiPlacement::Fill());
  auto& row = ui::MakeGroup(screen.gameObject(), "Row", UiPlacement::Fill());
  int clicks = 0;
  auto ok = ui::MakeButton(row.gameObject(), "Ok", "OK", UiPlacement::Centered({0, 0}, {400, 150}),
                           [&] { ++clicks; });
  // The group sits two levels above the button, so the setting has to be found by looking past the
  // row in between. Click from code obeys it as well.
  auto& group = screen.gameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  EXPECT_FALSE(ok.button.Click());
  group.interactable = true;
  EXPECT_TRUE(ok.button.Click());
  EXPECT_EQ(clicks, 1);
}
