/*
 * Builds the HUD's tree of canvas objects and gives HUDListner references to the parts it works
 * with. The listener sits on the canvas root, above the panels, so switching a panel off leaves
 * the listener itself active. The in-game group starts visible, while the time bar, the fade cover
 * and both result panels start hidden.
 */
#include "scenes/hud_builder.h"

#include "platform/ui/builders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_style.h"
#include "ui/hud_listner.h"

namespace scenes {

using engine::UiPlacement;
using engine::UiShape;
using engine::UiStyle;
namespace ui = engine::ui;

namespace {

// A counter frame: an icon, a caption and the number; returns the number's label.
engine::Text& CounterFrame(engine::GameObject& parent, const std::string& name,
                           const glm::vec2& anchor, float x, UiShape icon, const glm::vec4& tint,
                           const std::string& caption) {
  // The y offset and the size are fixed here, so callers choose only the corner and the x offset,
  // and the two counters line up.
  engine::Image& frame =
      ui::MakePanel(parent, name, UiPlacement::Pinned(anchor, {x, -56}, {330, 150}));
  frame.rounding = 44;
  ui::MakeImage(frame.gameObject(), "Icon", UiPlacement::Pinned({0, 0.5f}, {24, 0}, {96, 96}), icon,
                tint);
  ui::MakeText(frame.gameObject(), "Caption", caption,
               UiPlacement::Pinned({0, 1}, {136, -14}, {180, 44}), 34, engine::Text::HAlign::Left)
      .color = UiStyle::kTextMuted;
  // "0/0" is only a starting text. The label is a direct child of the frame, and BuildHud depends
  // on that when it goes from the label to its parent to reach the frame.
  return ui::MakeText(frame.gameObject(), "Count", "0/0",
                      UiPlacement::Pinned({0, 0}, {136, 14}, {180, 80}), 72,
                      engine::Text::HAlign::Left);
}

// Nests a card inside a full backdrop and returns the backdrop, not the card, so one SetActive
// call shows or hides the cover and its contents together.
engine::GameObject& ResultPanel(engine::GameObject& canvas, const std::string& name,
                                const std::string& title, const std::string& subtitle, UiShape icon,
                                const glm::vec4& tint) {
  engine::Image& backdrop = ui::MakeBackdrop(canvas, name);
  engine::Image& card =
      ui::MakePanel(backdrop.gameObject(), "Card", UiPlacement::Centered({0, 60}, {900, 760}));
  engine::GameObject& c = card.gameObject();
  // Three icons in a row at x -190, 0 and 190, the middle one larger and higher. Half of 220 plus
  // half of 160 is 190, the same as the spacing, so with centred pivots neighbours touch without
  // overlapping; change a size and the spacing must follow.
  for (int i = -1; i <= 1; ++i)
    ui::MakeImage(c, "Icon",
                  UiPlacement::Pinned({0.5f, 1}, {i * 190.0f, i == 0 ? -40 : -80},
                                      {i == 0 ? 220.0f : 160.0f, i == 0 ? 220.0f : 160.0f}),
                  icon, tint);
  ui::MakeText(c, "Title", title, UiPlacement::Centered({0, 20}, {820, 140}), UiStyle::kTitleSize)
      .color = tint;
  ui::MakeText(c, "Subtitle", subtitle, UiPlacement::Centered({0, -120}, {800, 80}),
               UiStyle::kBodySize)
      .color = UiStyle::kTextMuted;
  backdrop.gameObject().SetActive(false);
  return backdrop.gameObject();
}

}  // namespace

HUDListner& BuildHud(engine::Engine& engine) {
  engine::Canvas& canvas = ui::MakeCanvas(engine, "HUD");
  engine::GameObject& root = canvas.gameObject();
  auto& hud = root.AddComponent<HUDListner>();

  engine::GameObject& inGame = ui::MakeGroup(root, "InGameUI", UiPlacement::Fill()).gameObject();
  hud.inGameuiPanel = inGame;
  hud.levelText = ui::MakeText(inGame, "LevelText", "LEVEL 1", UiPlacement::TopBand(110, 230),
                               UiStyle::kTitleSize);
  hud.textgoal =
      CounterFrame(inGame, "GoalFrame", {0, 1}, 40, UiShape::Star, UiStyle::kGold, "GOALS");
  // With the pivot moved to the top right below, the x offset of -40 puts the frame's right edge
  // 40 units inside the screen edge, and its 330 width extends leftwards from there.
  hud.textshot = CounterFrame(inGame, "ShotFrame", {1, 1}, -40, UiShape::Circle,
                              {1.0f, 0.55f, 0.2f, 1}, "SHOTS");
  // The shot frame hangs from the right edge.
  hud.textshot->gameObject().parent()->GetComponent<engine::UiRect>()->pivot = {1, 1};

  engine::GameObject& timeBar =
      ui::MakeGroup(inGame, "TimeBar", UiPlacement::TopBand(50, 360)).gameObject();
  // The listener is given the enclosing group rather than this fill, so toggling the group takes
  // the fill with it.
  ui::MakeFillBar(timeBar, "Fill", UiPlacement::Inset(120, 0, 120, 0)).rounding = 30;
  timeBar.SetActive(false);
  hud.TimeBar = timeBar;

  // An alpha of 0.75 leaves a quarter of the picture showing through the cover.
  engine::Image& fade = ui::MakeImage(root, "Fadeimage", UiPlacement::Fill(), UiShape::Panel,
                                      {0.0f, 0.0f, 0.02f, 0.75f});
  fade.gameObject().SetActive(false);
  hud.Fadeimage = fade.gameObject();

  hud.CompletePanel = ResultPanel(root, "CompletePanel", "LEVEL COMPLETE!", "Nice shooting!",
                                  UiShape::Star, UiStyle::kGold);
  hud.FailPanel = ResultPanel(root, "FailPanel", "LEVEL FAILED", "So close. Try again!",
                              UiShape::Close, UiStyle::kWarning);
  return hud;
}

}  // namespace scenes
