#include "platform/render/render_resolution.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The frame the renderer draws the view into, for a 1080x1920 window.
TEST(RenderResolution, TheFrameIsTheSetSizeWithinTheWindowOrTheWindowInFullScreen) {
  const glm::ivec2 window(1080, 1920);
  const struct {
    int w, h;
    bool fullScreen;
    glm::ivec2 frame;
  } cases[] = {
      {972, 1728, false, {972, 1728}},  // a step of the frame-rate guard
      {648, 1152, false, {648, 1152}},  // the last one
      {972, 1728, true, window},        // full screen fills the window
      {0, 0, false, window},            // nothing set yet
      {2160, 3840, false, window},      // never more than the window
      {-5, 700, false, window},         // a broken saved size
      {1, 1, false, {1, 1}},
  };
  for (const auto& c : cases) {
    RenderResolution r;
    r.Set(c.w, c.h, c.fullScreen);
    EXPECT_EQ(r.FrameFor(window), c.frame) << c.w << "x" << c.h << (c.fullScreen ? " full" : "");
  }
  RenderResolution untouched;
  EXPECT_EQ(untouched.FrameFor(window), window);
}

}  // namespace
}  // namespace engine
