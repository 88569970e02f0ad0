/*
 * Checks what the UI draws by reading vertices instead of pixels. Each test builds widgets in a
 * harness with its own ImGui context, draws a frame into the background draw list, and reduces the
 * vertices that match a color to a count, bounds, highest opacity and index range. Color tells
 * widgets apart, and index order stands for drawing order. The window is 540 x 960, half the
 * canvas size, so canvas units are halved in the expected pixels.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/ui/canvas_group.h"
#include "ui/ui_harness.h"

using engine::UiPlacement;
using engine::UiShape;
namespace ui = engine::ui;

namespace {

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Rgba {
  int r, g, b, a;
};
// ImGui's default packing keeps red in the low byte and alpha in the high one: 0x80FF0000 gives r
// 0, g 0, b 255, a 128.
Rgba Unpack(ImU32 c) {
  return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
          static_cast<int>((c >> 16) & 0xFF), static_cast<int>(c >> 24)};
}

// What a set of vertices covers, in window pixels (y down).
struct Extent {
  int count = 0;
  // The limits start inside out so that the first vertex replaces both. If none is taken in,
  // size() is hugely negative and would pass an upper bound, so check the count as well.
  glm::vec2 min{1e9f}, max{-1e9f};
  int maxAlpha = 0;
  // Vertices are appended as things are drawn, so a lower index was drawn earlier and lies
  // underneath. Both stay -1 when nothing matched.
  int first = -1, last = -1;  // vertex indices
  glm::vec2 center() const { return (min + max) * 0.5f; }
  glm::vec2 size() const { return max - min; }
};

// An ImGui context with the renderer's two fonts, as in a window, but nothing on screen: the
// tests read the vertices the UI writes into the draw list.
struct Drawn : UiHarness {
  Drawn() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Stops ImGui from writing its settings file during the tests.
    io.IniFilename = nullptr;
    io.Fonts->AddFontFromFileTTF(kBoldFont, 64.0f);
    io.Fonts->AddFontFromFileTTF(kRegularFont, 48.0f);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // The call is made for its side effect: it builds the font atlas, which must exist before the
    // first NewFrame. The pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.DisplaySize = ImVec2(540, 960);
    io.DeltaTime = kFrame;
  }
  ~Drawn() {
    // Draw leaves its last frame open, so it has to be ended before the context goes away.
    if (open_) ImGui::EndFrame();
    ImGui::DestroyContext();
  }

  const ImDrawList& Draw() {
    // The previous frame is closed here and not after drawing, so the returned list stays readable
    // until the next Draw or Measure, which resets it.
    if (open_) ImGui::EndFrame();
    ImGui::NewFrame();
    open_ = true;
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    ui.DrawOverlay(list, {540, 960});
    return list;
  }

  // The vertices drawn whose color passes `pick`, or all of them.
  Extent Measure(std::function<bool(const Rgba&)> pick = {}) {
    const ImDrawList& list = Draw();
    Extent e;
    for (int i = 0; i < list.VtxBuffer.Size; ++i) {
      const ImDrawVert& v = list.VtxBuffer[i];
      const Rgba c = Unpack(v.col);
      // An empty function counts as false, so without a filter every vertex passes, even a fully
      // transparent one.
      if (pick && !pick(c)) continue;
      // Count, index range and highest alpha take in the faint fringe vertices too; only the
      // bounds below leave them out.
      ++e.count;
      if (e.first < 0) e.first = i;
      e.last = i;
      e.maxAlpha = std::max(e.maxAlpha, c.a);
      // The anti-aliased fringe fades out over a pixel past the shape; leave it out.
      if (c.a < 8) continue;
      e.min = glm::min(e.min, glm::vec2(v.pos.x, v.pos.y));
      e.max = glm::max(e.max, glm::vec2(v.pos.x, v.pos.y));
    }
    return e;
  }

 private:
  bool open_ = false;
};

bool Reddish(const Rgba& c) {
  // Asking for red to be more than twice blue rejects greys, white and black shadows: white gives
  // 255 against 530, pure red 255 against 20.
  return c.r > 2 * c.b + 20 && c.a > 0;
}
bool Bluish(const Rgba& c) {
  return c.b > 2 * c.r + 20 && c.a > 0;
}

engine::Image& Flat(engine::GameObject& parent, const char* name, const UiPlacement& place,
                    const glm::vec4& color) {
  engine::Image& image = ui::MakeImage(parent, name, place, UiShape::Panel, color);
  return image;
}

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kBoldFont) || !std::filesystem::exists(kRegularFont))
      GTEST_SKIP() << "the DejaVu fonts are not installed";
  }
};

}  // namespace

TEST_F(Drawing, HiddenObjectsAndDisabledWidgetsDrawNothing) {
  Drawn h;
  auto& panel = Flat(h.canvas, "Panel", UiPlacement::Centered({0, 0}, {400, 400}), {1, 0, 0, 1});
  Flat(panel.gameObject(), "Inner", UiPlacement::Inset(50, 50, 50, 50), {0, 0, 1, 1});
  EXPECT_GT(h.Measure(Reddish).count, 0);
  EXPECT_GT(h.Measure(Bluish).count, 0);
  panel.gameObject().SetActive(false);
  EXPECT_EQ(h.Measure().count, 0) << "a hidden parent hides its children";
  panel.gameObject().SetActive(true);
  // Disabling the widget stops its own drawing but leaves its object active, so the blue child
  // still draws. Hiding the object, as above, takes both away.
  panel.SetEnabled(false);
  EXPECT_EQ(h.Measure(Reddish).count, 0);
  EXPECT_GT(h.Measure(Bluish).count, 0);
  h.canvas.SetActive(false);
  EXPECT_EQ(h.Measure().count, 0);
}

TEST_F(Drawing, LaterSiblingsChildrenAndHigherCanvasesDrawOverEarlierOnes) {
  Drawn h;
  auto& red = Flat(h.canvas, "Red", UiPlacement::Centered({0, 0}, {400, 400}), {1, 0, 0, 1});
  auto& blue = Flat(h.canvas, "Blue", UiPlacement::Centered({0, 0}, {200, 200}), {0, 0, 1, 1});
  // The last red vertex comes before the first blue one, so the two do not interleave: blue lies
  // wholly on top.
  EXPECT_LT(h.Measure(Reddish).last, h.Measure(Bluish).first);

  blue.gameObject().SetParent(&red.gameObject());
  EXPECT_LT(h.Measure(Reddish).last, h.Measure(Bluish).first) << "a child over its parent";

  auto& top = ui::MakeCanvas(h.engine, "Top", 1);
  blue.gameObject().SetParent(nullptr);
  blue.gameObject().SetParent(&top.gameObject());
  // This canvas is made last but has the lower order, so creation order alone would put red on top
  // and fail the check.
  auto& under = ui::MakeCanvas(h.engine, "Under", -1);
  red.gameObject().SetParent(&under.gameObject());
  EXPECT_LT(h.Measure(Reddish).last, h.Measure(Bluish).first);
  // Now -2 is below the other canvas's -1, and the drawing order flips without either object
  // moving.
  top.sortOrder = -2;
  EXPECT_LT(h.Measure(Bluish).last, h.Measure(Reddish).first);
}

TEST_F(Drawing, GroupOpacityMultipliesDownTheTree) {
  Drawn h;
  auto& panel = Flat(h.canvas, "Panel", UiPlacement::Centered({0, 0}, {400, 400}), {1, 0, 0, 1});
  auto& inner = Flat(panel.gameObject(), "Inner", UiPlacement::Inset(50, 50, 50, 50), {0, 0, 1, 1});
  EXPECT_EQ(h.Measure(Reddish).maxAlpha, 255);
  auto& outer = panel.gameObject().AddComponent<engine::CanvasGroup>();
  outer.alpha = 0.5f;
  // Half of 255 is 127.5, hence the tolerance of one for rounding.
  EXPECT_NEAR(h.Measure(Reddish).maxAlpha, 128, 1);
  EXPECT_NEAR(h.Measure(Bluish).maxAlpha, 128, 1);
  inner.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  EXPECT_NEAR(h.Measure(Reddish).maxAlpha, 128, 1);
  // 0.5 x 0.5 x 255 is 63.75. The red parent stays at 128 because the inner group acts on its own
  // subtree.
  EXPECT_NEAR(h.Measure(Bluish).maxAlpha, 64, 1);
  outer.alpha = 0;
  EXPECT_EQ(h.Measure().count, 0) << "a fully transparent group draws nothing at all";
}

TEST_F(Drawing, TextSitsInItsBoxAsAligned) {
  Drawn h;
  // Canvas box x 240..840, y 910..1010: pixels x 120..420, y 455..505 (y down).
  auto& label =
      ui::MakeText(h.canvas, "Label", "SCORE", UiPlacement::Centered({0, 0}, {600, 100}), 80);
  // The measurements below take every vertex, so a shadow would shift the bounds of the text.
  label.shadow = false;
  struct Case {
    engine::Text::HAlign align;
    std::function<void(const Extent&)> check;
  };
  const Case cases[] = {
      {engine::Text::HAlign::Left, [](const Extent& e) { EXPECT_NEAR(e.min.x, 120, 8); }},
      {engine::Text::HAlign::Center, [](const Extent& e) { EXPECT_NEAR(e.center().x, 270, 3); }},
      {engine::Text::HAlign::Right, [](const Extent& e) { EXPECT_NEAR(e.max.x, 420, 8); }},
  };
  for (const Case& c : cases) {
    label.hAlign = c.align;
    const Extent e = h.Measure();
    ASSERT_GT(e.count, 0);
    c.check(e);
    EXPECT_NEAR(e.center().y, 480, 4) << "capitals sit on the middle of the box";
    // The font is 40 pixels high on screen and its capitals about 0.73 of that, so 29.2 pixels are
    // expected.
    EXPECT_NEAR(e.size().y, 0.73f * 40, 4) << "80 units of font at half scale, cap height";
  }

  label.text = "A MUCH LONGER LABEL THAN FITS";
  // The box is 600 units, or 300 pixels, wide. The same text without shrinking must exceed that,
  // which shows that the shrinking made it fit.
  EXPECT_LE(h.Measure().size().x, 300.5f) << "text shrinks to fit its box";
  label.shrinkToFit = false;
  EXPECT_GT(h.Measure().size().x, 300.0f);
}

TEST_F(Drawing, WrappedTextBreaksIntoLinesWithinTheBox) {
  Drawn h;
  auto& label = ui::MakeText(h.canvas, "Message", "Not enough coins to revive",
                             UiPlacement::Centered({0, 0}, {500, 400}), 60);
  label.shadow = false;
  const float oneLine = 30;  // 60 units at half scale
  label.wrap = true;
  const Extent e = h.Measure();
  EXPECT_LE(e.size().x, 250.5f);
  // A single line of a 30 pixel font cannot be 45 pixels tall, so passing this takes at least two
  // lines.
  EXPECT_GT(e.size().y, 1.5f * oneLine) << "more than one line";
}

TEST_F(Drawing, AHeldButtonDrawsSmallerAndDarkerAndAGreyedOneLosesItsColor) {
  Drawn h;
  auto ok = ui::MakeButton(h.canvas, "Ok", "OK", UiPlacement::Centered({0, 0}, {500, 160}), {});
  ok.face.shadow = 0;
  // White and grey have equal red and blue and fail the first test; the alpha limit drops the soft
  // edges, which would blur the measured width.
  auto orange = [](const Rgba& c) { return c.r > c.b + 60 && c.a > 200; };
  const Extent idle = h.Measure(orange);
  h.Down(h.Center(ok.object()));
  const Extent held = h.Measure(orange);
  EXPECT_NEAR(held.size().x / idle.size().x, ok.button.pressedScale, 0.01f);
  // An unchanged middle shows that the button shrinks about its center and not towards a corner.
  EXPECT_NEAR(held.center().x, idle.center().x, 0.5f);
  const ImDrawList& list = h.Draw();
  int brightest = 0;
  for (const ImDrawVert& v : list.VtxBuffer) brightest = std::max(brightest, Unpack(v.col).r);
  // Looks at all vertices, label included, so nothing may stay at full brightness. A pressedDarken
  // of 0.2, for example, would allow 204 plus 2 for rounding.
  EXPECT_LT(brightest, 255 * (1 - ok.button.pressedDarken) + 2);
  // Released first, so that the next check sees greying alone and not the held look.
  h.Up(h.Center(ok.object()));

  ok.button.interactable = false;
  EXPECT_EQ(h.Measure(orange).count, 0) << "no orange left in a greyed button";
}

TEST_F(Drawing, EveryShapeDrawsInsideItsSquare) {
  // Relies on the shapes being numbered without gaps from Panel to Plus. A shape added after Plus
  // is not tested until this bound moves.
  for (int s = static_cast<int>(UiShape::Panel); s <= static_cast<int>(UiShape::Plus); ++s) {
    Drawn h;
    // Canvas x 340..740 in a box 200 units taller: the shapes keep to the 400-unit square,
    // pixels x 170..370, y 380..580.
    auto& image = ui::MakeImage(h.canvas, "Shape", UiPlacement::Centered({0, 0}, {400, 600}),
                                static_cast<UiShape>(s), {0.2f, 0.6f, 1.0f, 1.0f});
    image.shadow = 0;
    const Extent e = h.Measure();
    EXPECT_GT(e.count, 0) << "shape " << s;
    // Panel stretches over the whole 400 x 600 box, pixels y 330 to 630, while the other shapes
    // keep to the centered square.
    const bool fillsBox = image.shape == UiShape::Panel;
    const glm::vec2 lo = fillsBox ? glm::vec2(170, 330) : glm::vec2(170, 380);
    const glm::vec2 hi = fillsBox ? glm::vec2(370, 630) : glm::vec2(370, 580);
    EXPECT_GE(e.min.x, lo.x - 1) << "shape " << s;
    EXPECT_GE(e.min.y, lo.y - 1) << "shape " << s;
    EXPECT_LE(e.max.x, hi.x + 1) << "shape " << s;
    EXPECT_LE(e.max.y, hi.y + 7) << "shape " << s << " (the coin's shadow drops a little)";
    // The other checks would pass for a tiny shape, so this asks for more than half of the 200
    // pixel width.
    EXPECT_GT(e.size().x, 100) << "shape " << s << " fills most of its square";
  }
}
