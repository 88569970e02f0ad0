/*
 * Feeds simulated pointer input to buttons and checks which gestures reach the click listeners,
 * and what the UI system reports about holds, presses and blocked controls. Most tests build one
 * button with a counting listener, press at a point on it or off it, and compare the count. The
 * remaining ones click from code or ask for a press point by path.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "ui/ui_harness.h"

using engine::UiPlacement;
namespace ui = engine::ui;

namespace {

struct OneButton : UiHarness {
  int clicks = 0;
  // The listener captures this, so the struct must stay where it was built. The button must also
  // be declared before the point that is computed from it, as members are initialised in
  // declaration order.
  ui::ButtonParts ok = ui::MakeButton(canvas, "Ok", "OK", UiPlacement::Centered({0, 0}, {400, 150}),
                                      [this] { ++clicks; });
  const glm::vec2 on = Center(ok.object());  // (270, 480)
  // The button covers 200 x 75 pixels at half scale, y 442.5 to 517.5, so y 200 is well clear of
  // it.
  const glm::vec2 off{270, 200};
};

}  // namespace

TEST(Button, FiresOnlyWhenThePressIsReleasedOverIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, char>> moves;  // 'd'own / 'm'ove / 'u'p, at 'o'n or 'x' off
    int clicks;
  };
  const Case cases[] = {
      {"down and up on it", {{'d', 'o'}, {'u', 'o'}}, 1},
      {"dragged off and released outside", {{'d', 'o'}, {'m', 'x'}, {'u', 'x'}}, 0},
      {"dragged off and back", {{'d', 'o'}, {'m', 'x'}, {'m', 'o'}, {'u', 'o'}}, 1},
      {"pressed elsewhere, released on it", {{'d', 'x'}, {'m', 'o'}, {'u', 'o'}}, 0},
      {"held for a while", {{'d', 'o'}, {'m', 'o'}, {'m', 'o'}, {'u', 'o'}}, 1},
  };
  for (const Case& c : cases) {
    // A new harness for each case keeps clicks and a half-finished press from leaking into the
    // next one.
    OneButton h;
    for (auto [kind, where] : c.moves) {
      const glm::vec2 at = where == 'o' ? h.on : h.off;
      if (kind == 'd') h.Down(at);
      if (kind == 'm') h.Move(at);
      if (kind == 'u') h.Up(at);
    }
    EXPECT_EQ(h.clicks, c.clicks) << c.what;
  }
}

TEST(Button, ADownAndUpSeenInOneFrameIsStillAClick) {
  OneButton h;
  // Both events are queued before the single Step, so the button gets no frame in between in which
  // it is seen as held.
  h.pointer.FeedDown(h.on);
  h.pointer.FeedUp(h.on);
  h.Step();
  EXPECT_EQ(h.clicks, 1);
}

TEST(Button, LooksPressedOnlyWhileHeldWithThePointerOverIt) {
  OneButton h;
  h.Down(h.on);
  EXPECT_TRUE(h.ok.button.pressed());
  EXPECT_EQ(h.ui.heldControl(), &h.ok.button);
  h.Move(h.off);
  // Held survives the pointer leaving; pressed also needs the pointer over the button, and so
  // drops at once.
  EXPECT_TRUE(h.ok.button.held());
  EXPECT_FALSE(h.ok.button.pressed());
  h.Up(h.off);
  EXPECT_FALSE(h.ok.button.held());
  EXPECT_EQ(h.ui.heldControl(), nullptr);
}

TEST(Button, HiddenWhileHeldGivesNoClick) {
  OneButton h;
  h.Down(h.on);
  h.ok.object().SetActive(false);
  // Hiding ends the hold at once, without a frame in between. Showing the button again does not
  // bring the hold back, so the release that follows is not a click.
  EXPECT_FALSE(h.ok.button.held());
  h.ok.object().SetActive(true);
  h.Up(h.on);
  EXPECT_EQ(h.clicks, 0);
}

TEST(Button, AHandlerMayHideItsOwnScreenAndRemoveListeners) {
  UiHarness h;
  auto& panel = ui::MakePanel(h.canvas, "Panel", UiPlacement::Centered({0, 0}, {800, 800}));
  int clicks = 0;
  auto close = ui::MakeButton(panel.gameObject(), "Close", "Close",
                              UiPlacement::Centered({0, 0}, {400, 150}), {});
  close.button.AddListener([&] {
    ++clicks;
    // This empties the list while the click is still being delivered, before the second listener
    // has run. Both must still be called, which gives 1 + 1 = 2.
    close.button.RemoveAllListeners();
    panel.gameObject().SetActive(false);
  });
  close.button.AddListener([&] { ++clicks; });
  h.Tap(h.Center(close.object()));
  EXPECT_EQ(clicks, 2) << "handlers removed during a click still hear that click";
  EXPECT_FALSE(panel.gameObject().activeSelf());
  // The panel must be showing again, or the second tap would miss for that reason and prove
  // nothing about the removed listeners.
  panel.gameObject().SetActive(true);
  h.Tap(h.Center(close.object()));
  EXPECT_EQ(clicks, 2);
}

TEST(Button, ClickFiresLikeATapOnlyWhenShownAndInteractable) {
  OneButton h;
  EXPECT_TRUE(h.ok.button.Click());
  EXPECT_EQ(h.clicks, 1);
  h.ok.object().SetActive(false);
  EXPECT_FALSE(h.ok.button.Click());
  h.ok.object().SetActive(true);
  h.ok.button.SetEnabled(false);
  EXPECT_FALSE(h.ok.button.Click());
  EXPECT_EQ(h.clicks, 1);
}

TEST(Button, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
  OneButton h;
  engine::Log::SetEcho(false);
  engine::Log::Capture log;
  // Added after the counting listener, so the count shows that the click was delivered and the
  // exception did not escape the tap.
  h.ok.button.AddListener([] { throw std::runtime_error("boom"); });
  h.Tap(h.on);
  EXPECT_EQ(h.clicks, 1);
  EXPECT_TRUE(log.Contains("UI handler failed: boom"));
  h.Tap(h.on);
  EXPECT_EQ(h.clicks, 2) << "the UI keeps working after a failure";
}

TEST(UiSystem, KnowsWhetherThePointerWentDownOnTheUi) {
  OneButton h;
  h.Down(h.off);
  EXPECT_FALSE(h.ui.pointerOnUi());
  h.Up(h.off);
  h.Down(h.on);
  EXPECT_TRUE(h.ui.pointerOnUi());
  h.Up(h.on);
  EXPECT_TRUE(h.ui.pointerOnUi()) << "still true in the frame of the release";
  h.Step();
  EXPECT_FALSE(h.ui.pointerOnUi());
}

TEST(UiSystem, PressPointTellsTheScriptWhereToTapOrWhyNot) {
  OneButton h;
  const engine::Result<glm::vec2> open = h.ui.PressPoint("Canvas/Ok");
  ASSERT_TRUE(open);
  EXPECT_EQ(*open, h.on);

  // Turns either outcome into text, so that a point returned by mistake shows up as "pressable" in
  // the failure message.
  auto whyNot = [&](std::string_view path) {
    const engine::Result<glm::vec2> point = h.ui.PressPoint(path);
    return point ? std::string("pressable") : point.error();
  };
  auto& cover = ui::MakeBackdrop(h.canvas, "Dim");
  EXPECT_EQ(whyNot("Canvas/Ok"), "covered by Canvas/Dim");
  cover.gameObject().SetActive(false);

  h.ok.button.interactable = false;
  EXPECT_EQ(whyNot("Canvas/Ok"), "not interactable");
  // The button is still not interactable here, so this also fixes the order of the reasons: hidden
  // is reported ahead of not interactable.
  h.ok.object().SetActive(false);
  EXPECT_EQ(whyNot("Canvas/Ok"), "hidden");
  EXPECT_FALSE(h.ui.PressPoint("Canvas/Ok/Label"));
  EXPECT_EQ(whyNot("Canvas/Nope"), "no object at that path");
}
