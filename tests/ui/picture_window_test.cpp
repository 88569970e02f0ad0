#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "ui/ui_harness.h"

using engine::UiPlacement;
using engine::UiShape;
namespace ui = engine::ui;

namespace {

constexpr glm::ivec3 kTop{200, 60, 40};
constexpr glm::ivec3 kBottom{40, 160, 220};

// Its upper half (rows of v above 0.5) kTop, its lower half kBottom.
std::shared_ptr<const engine::Texture> TwoHalves() {
  constexpr int kSize = 64;
  std::vector<uint8_t> rgba;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const glm::ivec3 c = y >= kSize / 2 ? kTop : kBottom;
      rgba.insert(rgba.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g),
                               static_cast<uint8_t>(c.b), 255});
    }
  return std::make_shared<engine::Texture>(kSize, kSize, std::move(rgba));
}

struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // At screen pixels with the origin at the bottom-left.
  glm::ivec3 At(const glm::vec2& p) const {
    const int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
    const unsigned char* c = &rgb[3 * (static_cast<size_t>(y) * width + x)];
    return {c[0], c[1], c[2]};
  }
};

bool Near(const glm::ivec3& a, const glm::ivec3& b, int tolerance) {
  const glm::ivec3 d = glm::abs(a - b);
  return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}

}  // namespace

// Pictures drawn in a real window: upright, in the colors the texture holds (sRGB values are
// drawn as they are, like every other color of the UI), and wrapped round a ball the right way
// up.
TEST(UiPictures, DrawATextureUprightInItsOwnColorsOnAPanelAndABall) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
  engine::Engine engine;
  engine::Pointer pointer;
  engine::Screen screen;
  engine::UiSystem uiSystem(engine, pointer);
  engine::Window window(engine, screen, pointer, {540, 960, false, false, "Pictures"});
  engine::Renderer renderer(engine, window);
  engine.Provide(screen);
  engine.Provide(renderer);
  engine.AddSystem(window);
  engine.AddSystem(pointer);
  engine.AddSystem(uiSystem);
  engine.AddSystem(renderer);
  renderer.AddOverlay(uiSystem);
  engine.CreateObject("Camera").AddComponent<engine::Camera>().clearColor = {0, 0, 0, 1};

  auto& canvas = ui::MakeCanvas(engine, "Canvas").gameObject();
  const auto texture = TwoHalves();
  auto& panel = ui::MakeImage(canvas, "Panel", UiPlacement::Centered({0, 400}, {400, 400}),
                              UiShape::Panel, glm::vec4(1));
  panel.texture = texture;
  auto& ball = ui::MakeImage(canvas, "Ball", UiPlacement::Centered({0, -300}, {500, 500}),
                             UiShape::Ball, glm::vec4(1));
  ball.texture = texture;
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);

  const auto path = std::filesystem::temp_directory_path() / "rimshot_ui_pictures.png";
  ASSERT_TRUE(renderer.SaveScreenshot(path));
  Shot shot;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &shot.width, &shot.height, &channels, 3);
  ASSERT_NE(data, nullptr);
  shot.rgb.assign(data, data + static_cast<size_t>(3) * shot.width * shot.height);
  stbi_image_free(data);

  const engine::UiBox panelBox = *panel.gameObject().GetComponent<engine::UiRect>()->ScreenBox();
  const glm::vec2 quarter(0, 0.25f * panelBox.size().y);
  EXPECT_TRUE(Near(shot.At(panelBox.center() + quarter), kTop, 3))
      << "upper half: " << shot.At(panelBox.center() + quarter).r;
  EXPECT_TRUE(Near(shot.At(panelBox.center() - quarter), kBottom, 3))
      << "lower half: " << shot.At(panelBox.center() - quarter).b;

  // The ball is lit and shaded, so only which half shows where is certain: its top is the
  // texture's top, its bottom the texture's bottom.
  const engine::UiBox ballBox = *ball.gameObject().GetComponent<engine::UiRect>()->ScreenBox();
  const glm::vec2 up(0, 0.35f * ballBox.size().y);
  const glm::ivec3 top = shot.At(ballBox.center() + up);
  const glm::ivec3 bottom = shot.At(ballBox.center() - up);
  EXPECT_GT(top.r, 2 * top.b) << "the ball's top shows the texture's top";
  EXPECT_GT(bottom.b, 2 * bottom.r) << "the ball's bottom shows the texture's bottom";
  // Outside the ball, nothing of it.
  EXPECT_EQ(shot.At(ballBox.min + glm::vec2(4, 4)), glm::ivec3(0, 0, 0));
}
