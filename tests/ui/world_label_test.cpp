/*
 * Checks a UI label that is tied to a point in the 3D scene and copies its text from another
 * label. WorldAnchor places it through the camera and TextMirror fills it in; both take effect
 * when the engine steps, so each change to the screen, source text or target is followed by a step
 * before the label is read.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/builders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text_mirror.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/world_anchor.h"

namespace {

using engine::UiPlacement;
namespace ui = engine::ui;

// A label that follows a point of the 3D scene and shows another label's text: the arena's
// scoreboard repeating the HUD's counts.
TEST(WorldLabel, SitsOverItsTargetOnEveryScreenAndRepeatsItsSource) {
  engine::Engine engine;
  engine::Screen screen;
  engine.Provide<engine::Screen>(screen);
  engine::GameObject& eye = engine.CreateObject("Camera");
  // The eye is at z = -3 facing +z, so the board at z = 15.8 starts in front of it.
  eye.transform().localPosition = {0, 3, -3};
  eye.transform().LookAt({0, 2.4f, 7});
  auto& camera = eye.AddComponent<engine::Camera>();
  engine::GameObject& board = engine.CreateObject("Board");
  board.transform().localPosition = {-3.4f, 6.7f, 15.8f};

  engine::GameObject& canvas = ui::MakeCanvas(engine, "Canvas").gameObject();
  engine::Text& count = ui::MakeText(canvas, "Count", "0/5", UiPlacement::Fill());
  engine::Text& label = ui::MakeText(canvas, "Label", "", UiPlacement::Centered({0, 0}, {300, 60}));
  auto& anchor = label.gameObject().AddComponent<engine::WorldAnchor>();
  anchor.target = board;
  anchor.camera = camera;
  // In world units: the expected point below adds the same 0.5 before projecting.
  anchor.offset = {0, 0.5f, 0};
  auto& mirror = label.gameObject().AddComponent<engine::TextMirror>();
  mirror.source = count;
  mirror.format = "SHOTS {}";

  for (const glm::ivec2 size :
       {glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(1280, 720)}) {
    // Changed in place on the provided screen; the next step has to pick up the new size, portrait
    // or landscape.
    screen.width = size.x;
    screen.height = size.y;
    engine.Step(1.0f / 60);
    const glm::vec2 expected(
        camera.WorldToScreenPoint(board.transform().position() + glm::vec3(0, 0.5f, 0)));
    const auto box = label.gameObject().GetComponent<engine::UiRect>()->ScreenBox();
    ASSERT_TRUE(box);
    // Half a pixel of tolerance, since both positions are computed in floating point.
    EXPECT_LT(glm::distance(box->center(), expected), 0.5f) << size.x << "x" << size.y;
  }
  EXPECT_EQ(label.text, "SHOTS 0/5");
  count.text = "1/5";
  engine.Step(1.0f / 60);
  EXPECT_EQ(label.text, "SHOTS 1/5");

  // Behind the camera, the label is out of sight rather than mirrored onto the screen.
  board.transform().localPosition = {0, 3, -10};
  engine.Step(1.0f / 60);
  const auto box = label.gameObject().GetComponent<engine::UiRect>()->ScreenBox();
  ASSERT_TRUE(box);
  // At z = -10 the board is behind the eye. The label still has a box, but even its right edge
  // lies left of the screen, so no part can show.
  EXPECT_LT(box->max.x, 0);
}

}  // namespace
