/*
 * Renders the game's UI in a real window over a camera's clear color, saves it as a PNG and checks
 * chosen pixels of it. UiWindowRig wires engine, window, UI and renderer together; a case builds
 * its canvases on that engine, steps a few frames, takes a screenshot and reads it back through
 * Load. Sample points come from the boxes and centers the UI reports, in screen pixels with y
 * upwards, and Pixels::At turns them into the picture's rows. Colors are mostly compared channel
 * against channel, so the checks outlast small changes of style.
 */
#include "platform/render/window.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "ui/ui_harness.h"

using engine::UiPlacement;
using engine::UiShape;
using engine::UiStyle;
namespace ui = engine::ui;

namespace {

struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // At screen pixels with the origin at the bottom-left, as the UI reports them.
  glm::ivec3 At(const glm::vec2& p) const {
    // PNG rows run from the top, so y is flipped: in a picture 960 high, y = 0 reads row 959 and y
    // = 959 reads row 0. Nothing checks bounds, so p must lie inside the picture.
    const int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
    const unsigned char* c = &rgb[3 * (static_cast<size_t>(y) * width + x)];
    return {c[0], c[1], c[2]};
  }
};

// Forces three channels, which At relies on. A file that can't be decoded gives an empty rgb, so
// callers test for that before they sample.
Pixels Load(const std::filesystem::path& png) {
  Pixels p;
  int channels = 0;
  unsigned char* data = stbi_load(png.c_str(), &p.width, &p.height, &channels, 3);
  if (!data) return p;
  p.rgb.assign(data, data + static_cast<size_t>(3) * p.width * p.height);
  stbi_image_free(data);
  return p;
}

// A real 540x960 window drawing the UI over a camera's view, every system in its frame.
struct UiWindowRig {
  // Members are built in this order and destroyed in reverse, so the engine outlives what is built
  // from it.
  engine::Engine engine;
  engine::Pointer pointer;
  engine::Screen screen;
  engine::UiSystem uiSystem{engine, pointer};
  engine::Window window;
  // Built from window, so it has to stay declared below it. Its initializer runs after window's,
  // although window is set in the constructor's list, because declaration order decides.
  engine::Renderer renderer{engine, window};

  explicit UiWindowRig(const char* title)
      : window(engine, screen, pointer, {540, 960, false, false, title}) {
    engine.Provide(screen);
    engine.Provide(renderer);
    engine.AddSystem(window);
    engine.AddSystem(pointer);
    engine.AddSystem(uiSystem);
    engine.AddSystem(renderer);
    renderer.AddOverlay(uiSystem);
  }
  // Runs while renderer and uiSystem are both alive; the members are destroyed only after this
  // body.
  ~UiWindowRig() { renderer.RemoveOverlay(uiSystem); }
};

constexpr glm::ivec3 kTop{200, 60, 40};
constexpr glm::ivec3 kBottom{40, 160, 220};

// Its upper half (rows of v above 0.5) kTop, its lower half kBottom.
std::shared_ptr<const engine::Texture> TwoHalves() {
  constexpr int kSize = 64;
  std::vector<uint8_t> rgba;
  // Row 0 is the bottom of the texture (v = 0): rows 0 to 31 get kBottom and rows 32 to 63 kTop.
  // Turning this order round would make the upright checks fail.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const glm::ivec3 c = y >= kSize / 2 ? kTop : kBottom;
      rgba.insert(rgba.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g),
                               static_cast<uint8_t>(c.b), 255});
    }
  // The buffer is 64 * 64 * 4 = 16384 bytes and is moved in, so rgba must not be used afterwards.
  return std::make_shared<engine::Texture>(kSize, kSize, std::move(rgba));
}

// Each channel has to be within the tolerance by itself; differences aren't summed. The components
// are signed, so a - b can't wrap. With kTop and a tolerance of 3, red may be 197 to 203.
bool Near(const glm::ivec3& a, const glm::ivec3& b, int tolerance) {
  const glm::ivec3 d = glm::abs(a - b);
  return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}

}  // namespace

// A pause screen over the HUD, drawn in a real window: the screenshot is the one to look at
// when the style changes.
TEST(UiWindow, DrawsPanelsButtonsAndCountersOverTheView) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
  UiWindowRig rig("UI");
  engine::Engine& engine = rig.engine;
  engine::UiSystem& uiSystem = rig.uiSystem;
  engine::Renderer& renderer = rig.renderer;

  // About 82, 133, 179 in bytes. The checks on the HUD are set so that this bare view fails them.
  engine.CreateObject("Camera").AddComponent<engine::Camera>().clearColor = {0.32f, 0.52f, 0.7f, 1};

  auto& hud = ui::MakeCanvas(engine, "HUD").gameObject();
  // The returned parts are kept because the coin's own object is sampled later, in both pictures.
  auto coins =
      ui::MakeCoinCounter(hud, "Coins", UiPlacement::Pinned({0, 1}, {84, -56}, {330, 110}), 1250);
  ui::MakeIconButton(hud, "Pause", UiShape::Pause,
                     UiPlacement::Pinned({1, 1}, {-48, -40}, {140, 140}), {});
  auto& bar =
      ui::MakeFillBar(hud, "TimeBar", UiPlacement::Pinned({0.5f, 1}, {60, -150}, {300, 44}));
  // More than half full, so the bar's left end, where the check samples, is covered by the fill.
  bar.SetFillAmount(0.62f);
  ui::MakeText(hud, "Time", "00:29", UiPlacement::Pinned({0.5f, 1}, {60, -56}, {300, 80}),
               UiStyle::kCounterSize);

  // The last check needs this canvas drawn over the HUD, hence the explicit 10.
  auto& popup = ui::MakeCanvas(engine, "Popup", 10).gameObject();
  ui::MakeBackdrop(popup, "Dim");
  auto& panel = ui::MakePanel(popup, "Panel", UiPlacement::Centered({0, 40}, {880, 1180}));
  engine::GameObject& p = panel.gameObject();
  ui::MakeText(p, "Title", "PAUSED", UiPlacement::TopBand(140, 70), UiStyle::kTitleSize);
  // Offsets of -130, 0 and 130 across, with the middle star 20 units higher (-250 against -270).
  // The first two are gold and the third dark, like a score of two out of three.
  for (int i = 0; i < 3; ++i) {
    auto& star = ui::MakeImage(
        p, "Star" + std::to_string(i),
        UiPlacement::Pinned({0.5f, 1}, {(i - 1) * 130.0f, i == 1 ? -250.0f : -270.0f}, {120, 120}),
        UiShape::Star, i < 2 ? UiStyle::kGold : glm::vec4(0.08f, 0.07f, 0.22f, 1));
    star.shadow = 6;
  }
  auto resume =
      ui::MakeButton(p, "Resume", "RESUME", UiPlacement::Centered({0, 110}, {560, 150}), {});
  auto restart =
      ui::MakeButton(p, "Restart", "RESTART", UiPlacement::Centered({0, -70}, {560, 150}), {},
                     UiStyle::ButtonKind::Secondary);
  // The controls from here to the locked button have no pixel check of their own; they are there
  // for whoever looks at the screenshot.
  ui::MakeIconButton(p, "Home", UiShape::Home, UiPlacement::Centered({-170, -260}, {140, 140}), {},
                     UiStyle::ButtonKind::Success);
  ui::MakeIconButton(p, "Music", UiShape::MusicNote, UiPlacement::Centered({0, -260}, {140, 140}),
                     {});
  ui::MakeIconButton(p, "Replay", UiShape::Restart, UiPlacement::Centered({170, -260}, {140, 140}),
                     {}, UiStyle::ButtonKind::Danger);
  ui::MakeText(p, "MusicLabel", "Music", UiPlacement::Pinned({0, 0}, {70, 150}, {220, 84}),
               UiStyle::kBodySize, engine::Text::HAlign::Left);
  auto& volume = ui::MakeSlider(p, "Volume", UiPlacement::Pinned({0, 0}, {290, 150}, {520, 84}));
  volume.SetValue(0.7f);
  auto& locked = ui::MakeIconButton(p, "Locked", UiShape::Lock,
                                    UiPlacement::Pinned({1, 1}, {-40, -40}, {110, 110}), {})
                     .button;
  // Shows the look of a button that can't be pressed.
  locked.interactable = false;

  // Has to run after each SetActive and before the next screenshot, or the picture would still
  // show the previous state.
  const auto frames = [&] {
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
  };
  // Uses EXPECT because ASSERT can't return from a lambda that yields Pixels. The case goes on
  // after a failure, so the caller asserts that rgb isn't empty.
  const auto shoot = [&](const char* name) {
    const auto shot = std::filesystem::temp_directory_path() / name;
    EXPECT_TRUE(renderer.SaveScreenshot(shot));
    std::cout << "screenshot: " << shot.string() << "\n";
    Pixels image = Load(shot);
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    return image;
  };
  // A point on the face 20 pixels in from the left edge at half height, away from a centered
  // label. The object must have a UiRect with a screen box, as both are dereferenced unchecked.
  const auto faceLeft = [&](const engine::GameObject& o) {
    const engine::UiBox box = *o.GetComponent<engine::UiRect>()->ScreenBox();
    return glm::vec2(box.min.x + 20, box.center().y);
  };

  // The HUD is shot alone first: its coin color is the baseline the dimmed one is measured
  // against.
  popup.SetActive(false);
  frames();
  const Pixels hudOnly = shoot("rimshot_ui_hud.png");
  ASSERT_FALSE(hudOnly.rgb.empty());
  // 20 pixels below the coin's center, since y points up. The same point is read again under the
  // popup.
  const glm::vec2 onCoin =
      uiSystem.ScreenCenter(coins.coin.gameObject()).value() - glm::vec2(0, 20);
  const glm::ivec3 gold = hudOnly.At(onCoin);
  EXPECT_GT(gold.r, 200);
  // Gold has far more green than blue; the view behind has more blue than green and would fail.
  EXPECT_GT(gold.g, gold.b + 80);
  const glm::ivec3 fill = hudOnly.At(faceLeft(bar.gameObject()));
  // The bare view's green leads its red by only about 51, so a missing fill can't pass.
  EXPECT_GT(fill.g, fill.r + 60) << "the time bar's green fill";

  popup.SetActive(true);
  frames();
  const Pixels paused = shoot("rimshot_ui_pause.png");
  ASSERT_FALSE(paused.rgb.empty());
  const glm::ivec3 orange = paused.At(faceLeft(resume.object()));
  EXPECT_GT(orange.r, 200);
  // Together with red over 200 this asks for a warm face; the bluish view and panel can't meet it.
  EXPECT_GT(orange.r, orange.b + 100);
  const glm::ivec3 blue = paused.At(faceLeft(restart.object()));
  EXPECT_GT(blue.b, blue.r + 60);
  // 260 pixels above the panel's middle, expected dark and more blue than red.
  const glm::ivec3 panelInside = paused.At(uiSystem.ScreenCenter(p).value() + glm::vec2(0, 260));
  EXPECT_LT(panelInside.r, 90);
  EXPECT_GT(panelInside.b, panelInside.r);
  const glm::ivec3 dimmed = paused.At(onCoin);
  // Integer division: gold.r is at least 201 if the check above held, so the limit is 100 or more.
  EXPECT_LT(dimmed.r, gold.r / 2) << "the backdrop dims the HUD under the popup";
}

// Pictures drawn in a real window: upright, in the colors the texture holds (sRGB values are
// drawn as they are, like every other color of the UI), and wrapped round a ball the right way
// up.
TEST(UiPictures, DrawATextureUprightInItsOwnColorsOnAPanelAndABall) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
  UiWindowRig rig("Pictures");
  engine::Engine& engine = rig.engine;
  // Plain black, so that the spot outside the ball can be compared with exactly zero.
  engine.CreateObject("Camera").AddComponent<engine::Camera>().clearColor = {0, 0, 0, 1};

  auto& canvas = ui::MakeCanvas(engine, "Canvas").gameObject();
  const auto texture = TwoHalves();
  // The tint is white so that it leaves the texture's colors alone. The panel spans 200 to 600
  // units above the center and the ball 50 to 550 below it, so they never overlap.
  auto& panel = ui::MakeImage(canvas, "Panel", UiPlacement::Centered({0, 400}, {400, 400}),
                              UiShape::Panel, glm::vec4(1));
  panel.texture = texture;
  auto& ball = ui::MakeImage(canvas, "Ball", UiPlacement::Centered({0, -300}, {500, 500}),
                             UiShape::Ball, glm::vec4(1));
  ball.texture = texture;
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);

  const auto path = std::filesystem::temp_directory_path() / "rimshot_ui_pictures.png";
  ASSERT_TRUE(rig.renderer.SaveScreenshot(path));
  const Pixels shot = Load(path);
  // Stops here if the picture couldn't be read, as At would index an empty vector.
  ASSERT_FALSE(shot.rgb.empty());

  const engine::UiBox panelBox = *panel.gameObject().GetComponent<engine::UiRect>()->ScreenBox();
  // A quarter of the height from the center is the middle of each half, as far as possible from
  // both the seam and the outer edge.
  const glm::vec2 quarter(0, 0.25f * panelBox.size().y);
  // The panel isn't shaded, so the texture's own values are expected, with 3 allowed for rounding.
  // A picture drawn upside down would fail both this check and the next.
  EXPECT_TRUE(Near(shot.At(panelBox.center() + quarter), kTop, 3))
      << "upper half: " << shot.At(panelBox.center() + quarter).r;
  EXPECT_TRUE(Near(shot.At(panelBox.center() - quarter), kBottom, 3))
      << "lower half: " << shot.At(panelBox.center() - quarter).b;

  // The ball is lit and shaded, so only which half shows where is certain: its top is the
  // texture's top, its bottom the texture's bottom.
  const engine::UiBox ballBox = *ball.gameObject().GetComponent<engine::UiRect>()->ScreenBox();
  // The ball's radius is 0.5 of its box, so 0.35 is 70% of the way from the center to the rim:
  // well past the seam, yet still on the ball.
  const glm::vec2 up(0, 0.35f * ballBox.size().y);
  const glm::ivec3 top = shot.At(ballBox.center() + up);
  const glm::ivec3 bottom = shot.At(ballBox.center() - up);
  // A ratio, because shading changes brightness more than hue. kTop has five times as much red as
  // blue (200 to 40), so asking for twice leaves room for the light.
  EXPECT_GT(top.r, 2 * top.b) << "the ball's top shows the texture's top";
  // The same with the channels swapped: kBottom has 220 blue to 40 red, a ratio of 5.5.
  EXPECT_GT(bottom.b, 2 * bottom.r) << "the ball's bottom shows the texture's bottom";
  // Outside the ball, nothing of it.
  EXPECT_EQ(shot.At(ballBox.min + glm::vec2(4, 4)), glm::ivec3(0, 0, 0));
}
